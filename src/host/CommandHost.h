#pragma once
// What a command may reach of the window that runs it: the document, the
// window that owns its dialogs and message boxes, the table's six lines, the
// caption, the scroll position, the row cursor, today's date, and the other commands by
// number (Add Check runs New, Delete Check runs Save). Commands see nothing
// else of the main window, and never one another's folders.

#include "core/Today.h"

namespace fw {
class Window;
}

namespace penwick {

class Document;

class CommandHost {
 public:
  virtual Document& Doc() = 0;
  // Parent of the command's dialogs and owner of its message boxes.
  virtual fw::Window& Owner() = 0;

  // Redraws the six table lines in place from the scroll position.
  virtual void RedrawRows() = 0;
  // The caption names the document's file, the one Save writes; it names none
  // while the document has no file. The file commands call it whenever the
  // file name changes.
  virtual void UpdateCaption() = 0;

  // The scroll bar's position: the row the table's top line shows once redrawn.
  virtual int ScrollPosition() const = 0;
  // Moves the scroll bar without redrawing; RedrawRows follows.
  virtual void SetScrollPosition(int position) = 0;
  // The row at the table's top line as last drawn.
  virtual int TopRow() const = 0;

  // The row the table's cursor stands on: a row in use, 0 while none is.
  virtual int CurrentRow() const = 0;
  // The cursor to `row` (kept among the rows in use), without scrolling; the
  // mark follows at the next redraw. A command sets it to the row it added,
  // edited or found.
  virtual void SetCurrentRow(int row) = 0;

  virtual TodayTexts GetToday() const = 0;

  // Runs the command of menu number `command` (see resources/CommandIds.h) as
  // the menu does.
  virtual void RunCommand(int command) = 0;

 protected:
  ~CommandHost() = default;
};

}  // namespace penwick
