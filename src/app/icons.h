#pragma once

#include <QIcon>
#include <QString>

namespace bitquill {

// An icon drawn for this program, by name ("paste", "zoomin"), from its SVG
// (Qt's SVG icon engine renders it at each size asked for).
QIcon ProgramIcon(const QString& name);
// The application's own icon: windows, the task bar and the About box.
QIcon ApplicationIcon();

}  // namespace bitquill
