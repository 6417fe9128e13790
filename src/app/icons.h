#pragma once

#include <QIcon>
#include <QString>

namespace bitquill {

// An icon drawn for this program, by name ("paste", "zoomin"), rendered from
// its SVG at the sizes the ribbon and the menus use.
QIcon ProgramIcon(const QString& name);
// The application's own icon: windows, the task bar and the About box.
QIcon ApplicationIcon();

}  // namespace bitquill
