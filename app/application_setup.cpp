#include "app/application_setup.h"

#include "platform/forms/stable_icons.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <clocale>

namespace zv::app {

void PrepareApplication(QApplication& app)
{
    // Qt takes the user's locale for the C library; numbers of this program never follow it.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("RV915"));
    QApplication::setOrganizationName(QStringLiteral("ZV614"));
    // Qt's own texts (message-box buttons, file dialogs) speak the system's language, as the
    // system's dialogs do, whatever language the program's own texts are in.
    auto* qtTexts = new QTranslator(&app);
    if (qtTexts->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTexts);
    platform::InstallStableStandardIcons();
}

}  // namespace zv::app
