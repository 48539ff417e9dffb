#pragma once
// The Edit menu's commands. Undo and Redo change the window, never the file;
// Find and Find Next change nothing but the scroll position.

namespace penwick {

class CommandHost;

void Undo(CommandHost& host);      // 206
void Redo(CommandHost& host);      // 207
void Find(CommandHost& host);      // 208
void FindNext(CommandHost& host);  // 209

// Greys the Edit menu's items that have nothing to do and names in Undo and
// Redo the step they would take ("&Undo Delete Check").
void ShowEditItems(CommandHost& host);

}  // namespace penwick
