#include "app/hook_wiring.h"
#include "core/startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <clocale>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Qt takes the user's locale for the C library; numbers of this program never follow it.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("RV915"));
    QApplication::setOrganizationName(QStringLiteral("ZV614"));
    // Qt's own texts (message-box buttons, file dialogs) speak the system's language, as the
    // system's dialogs do, whatever language the program's own texts are in.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    // The subsystems meet through hooks, filled before anything starts (app/hook_wiring.cpp).
    if (!zv::core::Main(zv::app::WireHooks()))
        return 0;
    return app.exec();
}
