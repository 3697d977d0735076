#pragma once
#include "platform/forms/text_filter.h"

#include <functional>

class QComboBox;
class QLineEdit;
class QWidget;

namespace zv::ui {

// The thirteen in-cell editors of the channel grid, hidden until opened over a cell. Their object
// names are the controls' names. The order of the members is the order in which closing looks for
// the open one.
struct GridEditors {
    QLineEdit* TextFreRx = nullptr;          // column 1, at most 9 characters
    QLineEdit* TextFreTx = nullptr;          // column 2, at most 9 characters
    QLineEdit* TextName = nullptr;           // column 3, at most 7 characters
    QComboBox* ComboStep = nullptr;          // column 4, the band's steps
    QComboBox* ComboWN = nullptr;            // column 5, "25KHz", "20KHz", "12.5KHz"
    QComboBox* ComboPower = nullptr;         // column 7
    QComboBox* ComboDe_CTC_Type = nullptr;   // column 8: none, CTCSS, DCS
    QComboBox* ComboDe_CTCSS = nullptr;      // column 8: the 51 tones
    QComboBox* ComboDe_CDCSS = nullptr;      // column 8: the 1024 DCS items
    QComboBox* ComboEn_CTC_Type = nullptr;   // column 9
    QComboBox* ComboEn_CTCSS = nullptr;
    QComboBox* ComboEn_CDCSS = nullptr;
    QComboBox* ComboOptSig = nullptr;        // column 10: none, DTMF, 2Tone, 5Tone

    bool IsToneList(const QComboBox* combo) const;
};

// Creates the editors as hidden children of parent, with the CTCSS and DCS items that do not
// depend on the language; the other items come with the language texts.
GridEditors CreateGridEditors(QWidget* parent);

// The keys of a text editor: Enter runs onEnter and is consumed; the box takes the characters of
// its rule (frequencies CharRule::DigitsAndDot, the name CharRule::NameChars), from keys and from
// text that arrives without a key alike; the copy, cut and paste keys do nothing; gaining the
// focus selects the whole text.
void InstallGridTextKeys(QLineEdit* box, platform::CharRule rule, std::function<void()> onEnter);

// The keys of a list editor: Enter runs onEnter and is consumed. The four arrow keys step through
// the items (Left as Up, Right as Down); on a tone list they first open the closed drop-down.
void InstallGridListKeys(QComboBox* combo, bool toneList, std::function<void()> onEnter);

}  // namespace zv::ui
