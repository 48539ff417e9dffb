#pragma once
// The style of every push button the framework shows, its own controls' and
// its message boxes': a focused button shows the classic dotted focus frame
// round its caption (Controls.cpp). Internal to the framework.

class QStyle;

namespace fw {

QStyle* ButtonFocusStyle();

}  // namespace fw
