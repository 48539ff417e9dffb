#pragma once
// A drop-down list as assistive technologies (a screen reader on AT-SPI) get
// it: named by its label ("From: Day"), its value as its value, and each new
// value told as it changes. Qt on Linux names a drop-down list by its value,
// reads its label only through the label relation (which names one text), and
// tells a new value through a selection the bridge of Qt 6.4 offers no way to
// read, so a screen reader says nothing. Here the items are the list's
// children, the one shown taking the screen reader's focus as the value
// changes, and the value is the description, read on the focused list after
// its name. Internal to the
// framework.

class QComboBox;

namespace fw {

// Makes Qt ask the framework for the interface of `combo`, in place of one Qt
// made while it was being built, and tells every change of its value.
void UseComboAccessibility(QComboBox& combo);

}  // namespace fw
