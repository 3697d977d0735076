#include "link/forms/com_port_combo.h"

#include "core/language.h"
#include "core/program_settings.h"
#include "link/com_ports.h"
#include "platform/forms/list_controls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QStyledItemDelegate>

#include <algorithm>

namespace zv::link {

namespace {

// The drop-down list shows "COM3   /dev/ttyS2"; the item's own text stays "COM3".
class PortItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QString device = index.data(Qt::ToolTipRole).toString();
        if (!device.isEmpty())
            option->text += QStringLiteral("   ") + device;
    }
};

QStringList ComboDevices(const QComboBox* combo)
{
    QStringList devices;
    for (int i = 0; i < combo->count(); ++i)
        devices.append(combo->itemData(i, Qt::ToolTipRole).toString());
    return devices;
}

// Rebuilds the items, leaving nothing selected; the same ports as shown are left as they are
// (selection included): the list is refreshed every second, and rebuilding it would reset the
// drop-down list the user may have open.
void FillPortItems(QComboBox* combo, const ComPortChoice& choice)
{
    if (!combo->itemDelegate() || !dynamic_cast<PortItemDelegate*>(combo->itemDelegate()))
        combo->setItemDelegate(new PortItemDelegate(combo));
    if (platform::ComboItems(combo) == choice.items && ComboDevices(combo) == choice.devices)
        return;
    platform::FillCombo(combo, choice.items);
    int widest = 0;
    for (int i = 0; i < choice.devices.size() && i < combo->count(); ++i) {
        combo->setItemData(i, choice.devices[i], Qt::ToolTipRole);
        widest = std::max(widest, combo->fontMetrics().horizontalAdvance(choice.items[i] + QStringLiteral("   ") +
                                                                         choice.devices[i]));
    }
    // The drop-down list is wide enough for each port's device, which the box itself leaves out.
    combo->view()->setMinimumWidth(widest + 4 * combo->fontMetrics().averageCharWidth());
}

}  // namespace

int16_t ReShowComPort(QComboBox* combo)
{
    const ComPortChoice choice = ChooseComPort(0, false);
    FillPortItems(combo, choice);
    platform::SelectComboIndex(combo, -1);
    return choice.items.isEmpty() ? int16_t(0) : ComPortItemNumber(choice.items.first());
}

int16_t ShowComPortChoice(QComboBox* combo, int16_t wanted, bool fixedList)
{
    const ComPortChoice choice = ChooseComPort(wanted, fixedList);
    FillPortItems(combo, choice);
    platform::SelectComboIndex(combo, choice.selected);
    return choice.port;
}

int16_t SelectedComPort(const QComboBox* combo)
{
    return combo->currentIndex() < 0 ? int16_t(0) : ComPortItemNumber(combo->currentText());
}

void ShowSelectedDevice(const QComboBox* combo, QLabel* label)
{
    label->setText(combo->currentIndex() < 0 ? QString()
                                             : combo->itemData(combo->currentIndex(), Qt::ToolTipRole).toString());
}

void ShowHandshakingNote(QLabel* label)
{
    const bool drops = HandshakingDropsBinaryBytes(core::HandShaking);
    label->setText(drops ? core::GetLangText(1403) : QString());
    label->setVisible(drops);
}

}  // namespace zv::link
