#pragma once
#include <QString>
#include <functional>

class QWidget;

// Helpers shared by every test executable.
namespace TestSupport {

// Runs the event loop until cond() holds or timeoutMs passes; returns whether it held.
bool waitUntil(const std::function<bool()>& cond, int timeoutMs = 10000);
// Runs the event loop for a while.
void spin(int ms);

// Saves a picture of the widget as <build>/screenshots/<name>.png and returns the path.
QString saveScreenshot(QWidget* widget, const QString& name);

// The fresh folders of the running test.
QString testRoot();
QString configDir();
QString documentsDir();
QString downloadsDir();

// The message of the shared tip view; empty when it has none.
QString tipText();

// A path in the source tree (for fixtures and golden files).
QString sourcePath(const QString& relative);

} // namespace TestSupport
