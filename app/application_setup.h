#pragma once

class QApplication;

namespace zv::app {

// What the program sets on the application object before anything starts: its names (the user's
// settings are kept under them), numbers in the C locale whatever the user's locale, Qt's own texts
// in the system's language, and a style that hands out each standard icon once for the run.
void PrepareApplication(QApplication& app);

}  // namespace zv::app
