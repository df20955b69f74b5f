// The main window as a drop target: local files, folders and disks dropped on
// it become one open-documents event for the own application.
#pragma once

#include <QRect>
#include <cstdint>
#include <vector>

#include "platform/file_ref.h"

class QMimeData;
class QWidget;

namespace namorex {

constexpr int32_t kDragNotAcceptedErr = -1857;

// Takes the window's drag events: an acceptable drag is highlighted while it
// is over the window and handed to DragReceiveHandler when dropped. 0, or -50
// without a window.
int32_t InstallDropTarget(QWidget* window);

// 0 when the event was posted; -1857 for a drag with no local item; a failed
// post beeps once and answers its status.
int32_t DragReceiveHandler(const QMimeData* drag);
// True when at least one item is a local file URL naming an existing object.
bool IsAcceptableDrag(const QMimeData* drag);
// Posts one open-documents event with the items that still exist, in order.
// -50 for none given; -43 when none of them exists any more.
int32_t SendOpenDocumentsToSelf(const std::vector<FilePath>& items);

// The highlight's rectangle (the content area inset by 2 px), or an empty one
// while nothing is highlighted.
QRect DropHighlightRect();

}  // namespace namorex
