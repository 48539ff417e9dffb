#pragma once
// What the program tells the framework about itself, once, when it makes its
// Application: the framework and the layers over it hold no name or file
// pattern of their own and read them here.

#include <string>

namespace fw {

struct ProgramInfo {
  // The application object's name, in lower case.
  std::string Name;
  // The name users read: the caption of the framework's own boxes that have
  // no other, the creator of printed documents.
  std::string DisplayName;
  // The file dialogs' one type of file: its description and its pattern
  // ("*.txt"), which the dialogs offer in either case and whose extension
  // they add to a typed name that has none.
  std::string FileTypeName;
  std::string FilePattern;
};

// The running Application's info; all empty while there is none.
const ProgramInfo& Program();

}  // namespace fw
