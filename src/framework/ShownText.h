#pragma once
// A text as the program holds it, UTF-8 with its lines broken at CR LF as the
// classic desktop breaks them, in the form Qt shows: lines broken at LF.

#include <QString>
#include <string>

namespace fw {

QString ShownText(const std::string& text);

}  // namespace fw
