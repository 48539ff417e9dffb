/*
 * Turns each CR LF pair into LF; a lone CR stays.
 */
#include "ShownText.h"

namespace fw {

QString ShownText(const std::string& text) {
  QString shown = QString::fromStdString(text);
  shown.replace("\r\n", "\n");
  return shown;
}

}  // namespace fw
