#include "core/startup.h"

#include "core/band.h"
#include "core/data_file.h"
#include "core/lang_tables.h"
#include "core/language.h"
#include "core/language_file_check.h"
#include "core/program_settings.h"
#include "core/radio_model.h"
#include "core/records/emg_data.h"
#include "platform/ansi_text.h"
#include "platform/msgbox.h"
#include "platform/system_locale.h"
#include "platform/windows_version.h"

namespace zv::core {

namespace {

void Run(const std::function<void()>& step)
{
    if (step)
        step();
}

// The language follows the system's default locale: Chinese for 0x0804 only.
void ChooseLanguage()
{
    const bool chinese = platform::SystemDefaultLCID() == 0x0804;
    SelectLanguage(chinese ? kChinese : kEnglish);
    LangFileName = chinese ? QStringLiteral("chinese.ini") : QStringLiteral("english.ini");
    // Fixed-length texts of records use the code page of the language the program starts in.
    platform::SetAnsiCodePageChinese(chinese);
}

void ReadWindowsVersion()
{
    const platform::WindowsVersionInfo version = platform::GetWindowsVersion();
    if (!version.ok) {
        platform::MsgBox(QString::fromUtf8(kUnknownSystemText), platform::vbOKOnly);
        IsVista = 0;
        return;
    }
    IsVista = (version.platformId == 2 && version.major == 6 && version.minor == 0) ? 1 : 0;
}

}  // namespace

bool Main(const StartupSteps& steps)
{
    ForceInit = 0;
    // Numbers are always read and written with "." here, so the user's decimal separator is
    // neither read nor changed.
    ChooseLanguage();
    // Without its texts the program would show an empty menu bar that no key can leave.
    if (!LanguageFileServes(LangIndex, LanguageFileUse::Start))
        return false;

    RadioModel = QString::fromLatin1(kDefaultRadioModel);
    BandCode = kDefaultBandCode;
    BandText = GetBandText(BandCode);
    SetFreLimitByBand();
    Run(steps.ResetLinkState);
    ReadWindowsVersion();

    ReadMySetup();
    if (IsVista == 0 && steps.IsComPortExist && !steps.IsComPortExist(ComPort))
        ComPort = steps.GetFirstComPort ? steps.GetFirstComPort() : int16_t(0);

    if (IsFirstRun && steps.ShowFirstRunLink) {
        steps.ShowFirstRunLink();
        if (IsFirstRun)
            return false;  // no radio reached: end quietly, writing nothing
        WriteMySetupKey(QStringLiteral("IsFirstRun"), QStringLiteral("0"));
    }
    WriteMySetupKey(QStringLiteral("comPort"), QString::number(ComPort));

    Run(steps.ResetCurCHState);
    NewData();
    InitEMGData();
    InitMsgText();
    InitFunLangText();
    Run(steps.InitPrintText);

    // The test mode and the feature flags are known before the main window builds its menus and
    // tree, so its first display already offers what they open.
    Run(steps.CheckTestMode);
    Run(steps.LoadBatchFun);
    ReadFeatureFlags();

    Run(steps.ShowMainWindow);
    return true;
}

}  // namespace zv::core
