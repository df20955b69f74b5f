// Windows whose wrapped texts keep all their lines: a top-level window does
// not ask its layout how tall a wrapped text gets at the window's width, so
// a narrow window or a large font would cut the last lines off.
#pragma once

class QWidget;

namespace namorex {

// From now on the window's minimum height follows what its layout (a main
// window's: its central widget's) needs at the window's width.
void KeepWrappedTextWhole(QWidget* window);

}  // namespace namorex
