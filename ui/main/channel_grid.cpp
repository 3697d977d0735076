/*
 * Shows the channel table as a grid in which grid row n holds channel number n and grid column 1
 * the label column drawn by the vertical header, so grid (row, col) is model index (row - 1, col -
 * 1). Double-clicking a cell or pressing Enter opens an editor over it: a text box, or a list that
 * stores its pick at once through ListClicked. SaveOldData commits an open text box whenever the
 * cell changes, the grid is clicked or another editor opens, and every store ends in ReShowGrid
 * rewriting that row. The core calls back through the MainWindow hooks this grid sets, and
 * CurGridRow, CurGridCol, core::CurCHNo and ComboFilling carry state between the handlers.
 */
#include "ui/main/channel_grid.h"

#include "core/channel_fields.h"
#include "core/channel_refs.h"
#include "core/channel_table.h"
#include "core/data_file_hooks.h"
#include "core/forms/combo_lookup_widgets.h"
#include "core/frequency_text.h"
#include "core/lang_tables.h"
#include "core/language.h"
#include "core/main_window_calls.h"
#include "core/records/radio_data.h"
#include "core/value_lists.h"
#include "platform/forms/header_colours.h"
#include "platform/forms/list_controls.h"
#include "platform/msgbox.h"
#include "platform/numbers.h"
#include "platform/twips.h"
#include "ui/main/grid_keys.h"
#include "ui/main/grid_model.h"
#include "ui/main/grid_state.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace zv::ui {

namespace {

using platform::TwipsToPixels;

constexpr int kHeaderRowTwips = 500;
constexpr int kLabelColumnTwips = 600;
constexpr int kDefaultColumnTwips = 1000;
constexpr int kRowTwips = 255;
const QColor kHeaderTextColour(0, 0, 155);
const QColor kLabelTextColour(0, 0, 255);

// Column widths in twips; 0 hides the column, -1 keeps the default width.
constexpr int kColumnTwips[kGridCols] = {kLabelColumnTwips, -1, -1, -1, -1, 1500, 0, 1200, 1400, 1400, -1, -1, -1};

// The keypad flag is masked off so Ctrl with a keypad key still counts; Ctrl with Shift or Alt
// added does not.
bool CtrlAlone(const QKeyEvent* key)
{
    return (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

// The copy, paste and cut letters, which the grid handles as channel clipboard keys of its own.
bool IsClipboardLetter(int key)
{
    return key == Qt::Key_C || key == Qt::Key_V || key == Qt::Key_X;
}

// Blocks re-entry while a commit runs: a message box it shows must not start another commit.
class ReentryGuard {
public:
    // Only the guard that finds the flag clear counts as entered and clears it again on
    // destruction; a nested guard finds it set, reports not entered and leaves it set for the
    // outer one.
    explicit ReentryGuard(bool& flag) : m_flag(flag), m_entered(!flag) { m_flag = true; }
    ~ReentryGuard()
    {
        if (m_entered)
            m_flag = false;
    }
    bool entered() const { return m_entered; }

private:
    bool& m_flag;
    bool m_entered;
};

}  // namespace

// m_formLoaded is set last: setCurrentIndex at the end raises currentChanged, and
// MSFlexGrid1_EnterCell must not commit anything while the grid is still being built.
ChannelGrid::ChannelGrid(QWidget* parent)
    : QTableView(parent), m_model(new GridModel(this)), m_corner(new QLabel(this))
{
    setObjectName(QStringLiteral("MSFlexGrid1_0"));
    platform::UseColouredHeaders(this);
    platform::SetHeaderTextColour(horizontalHeader(), kHeaderTextColour);
    platform::SetHeaderTextColour(verticalHeader(), kLabelTextColour);
    setModel(m_model);

    // Qt's own editing, keyboard search, tab navigation and copy key would act behind the grid's
    // back: the grid edits through its own editors and keys only.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setDragEnabled(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTextElideMode(Qt::ElideNone);

    QFont gridFont(QStringLiteral("Arial"));
    gridFont.setPointSizeF(8.25);
    setFont(gridFont);

    QHeaderView* top = horizontalHeader();
    top->setFixedHeight(TwipsToPixels(kHeaderRowTwips));
    top->setSectionsClickable(false);
    top->setHighlightSections(false);
    top->setDefaultSectionSize(TwipsToPixels(kDefaultColumnTwips));
    top->setStretchLastSection(true);
    // Index 0 of kColumnTwips is the label column, which is the vertical header, so grid column
    // col is model column col - 1: kColumnTwips[6] = 0 hides model column 5.
    for (int col = 1; col < kGridCols; ++col) {
        if (kColumnTwips[col] == 0)
            setColumnHidden(col - 1, true);
        else if (kColumnTwips[col] > 0)
            setColumnWidth(col - 1, TwipsToPixels(kColumnTwips[col]));
    }
    QHeaderView* left = verticalHeader();
    left->setFixedWidth(TwipsToPixels(kLabelColumnTwips));
    left->setSectionsClickable(false);
    left->setHighlightSections(false);
    left->setSectionResizeMode(QHeaderView::Fixed);
    left->setDefaultSectionSize(TwipsToPixels(kRowTwips));

    m_corner->setObjectName(QStringLiteral("GridCorner"));
    m_corner->setAlignment(Qt::AlignCenter);
    m_corner->setStyleSheet(QStringLiteral("color: rgb(0, 0, 155);"));

    // The editors are children of the viewport, so the cell rectangles from visualRect can be used
    // directly as their geometry.
    m_editors = CreateGridEditors(viewport());
    const GridEditors& e = m_editors;
    InstallGridTextKeys(e.TextFreRx, platform::CharRule::DigitsAndDot, [this, box = e.TextFreRx] { EditorEnter(box); });
    InstallGridTextKeys(e.TextFreTx, platform::CharRule::DigitsAndDot, [this, box = e.TextFreTx] { EditorEnter(box); });
    InstallGridTextKeys(e.TextName, platform::CharRule::NameChars, [this, box = e.TextName] { EditorEnter(box); });
    for (QComboBox* combo : {e.ComboStep, e.ComboWN, e.ComboPower, e.ComboDe_CTC_Type, e.ComboDe_CTCSS,
                             e.ComboDe_CDCSS, e.ComboEn_CTC_Type, e.ComboEn_CTCSS, e.ComboEn_CDCSS, e.ComboOptSig}) {
        InstallGridListKeys(combo, e.IsToneList(combo), [this, combo] { EditorEnter(combo); });
        // activated fires only on a user's choice, so a selection made in code stores nothing
        // through this connection.
        connect(combo, &QComboBox::activated, this, [this, combo] { ListClicked(combo); });
    }

    // Both hooks capture this, which is why the destructor sets them back to nullptr.
    core::MainWindow().ReShowListByData = [this] { ReShowListByData(); };
    core::MainWindow().ReShowGrid = [this](int grid, int entryNo, int column) { ReShowGrid(grid, entryNo, column); };
    core::DataHooks().ClearChannelClipFlags = ClearCHClipFilled;

    ShowListByData();
    setCurrentIndex(m_model->index(0, 0));
    m_formLoaded = true;
}

ChannelGrid::~ChannelGrid()
{
    core::MainWindow().ReShowListByData = nullptr;
    core::MainWindow().ReShowGrid = nullptr;
}

// ---- display ----

void ChannelGrid::RefreshTexts()
{
    // Refilling only when the items differ leaves an unchanged step list and its selection as they
    // are.
    m_texts = LoadGridTexts();
    // The step list follows the band: opening a file, a radio read or the model dialog change it.
    if (platform::ComboItems(m_editors.ComboStep) != m_texts.steps)
        platform::FillCombo(m_editors.ComboStep, m_texts.steps);
}

void ChannelGrid::LoadShowList()
{
    // An open text box is committed before the language texts and lists are replaced beneath it.
    SaveOldData();
    RefreshTexts();
    std::array<QString, kGridCols> headers;
    // Id 0 marks a header with no single text: columns 8 and 9 are built below from two texts
    // each, and column 12 stays empty.
    const int ids[kGridCols] = {3006, 1101, 1140, 1103, 1104, 1106, 1108, 1109, 0, 0, 1110, 1117, 0};
    for (int col = 0; col < kGridCols; ++col)
        if (ids[col] != 0)
            headers[col] = core::GetLangText(ids[col]);
    const QString tone = core::GetLangText(1107);
    headers[8] = tone + QLatin1Char('\n') + core::GetLangText(1112);
    headers[9] = tone + QLatin1Char('\n') + core::GetLangText(1113);
    m_model->SetHeaderTexts(headers);
    // The label column's header is the vertical header, which has no title of its own, so its text
    // goes on the corner label that updateGeometries places over that corner.
    m_corner->setText(headers[0]);

    platform::FillCombo(m_editors.ComboStep, m_texts.steps);
    platform::FillCombo(m_editors.ComboPower, {m_texts.power.begin(), m_texts.power.end()});
    platform::FillCombo(m_editors.ComboDe_CTC_Type, core::ToneTypeTexts(m_texts.none));
    platform::FillCombo(m_editors.ComboEn_CTC_Type, core::ToneTypeTexts(m_texts.none));
    platform::FillCombo(m_editors.ComboOptSig, core::OptSignalTexts(m_texts.none));
}

void ChannelGrid::ShowListByData()
{
    LoadShowList();
    ReShowListByData();
}

void ChannelGrid::WriteRow(const core::CHDataType& ch)
{
    m_model->SetValueCells(ch.CHNo, ChannelCellTexts(ch, m_texts));
}

// CloseEditors only hides the editors: text typed but not yet committed is dropped, not stored.
void ChannelGrid::ReShowListByData()
{
    CloseEditors();
    RefreshTexts();
    window()->setWindowTitle(GridWindowTitle(m_texts));

    // Indexed by channel number, so slot 0 is never used. With channels 1 and 3 in use, rows 1 and
    // 3 are written and rows 2 and 4 onward are cleared; a channel numbered outside 1..kGridRows-1
    // has no row and is skipped.
    std::array<bool, kGridRows> shown{};
    const int count = core::UsedCHCount();
    for (int i = 0; i < count; ++i) {
        const core::CHDataType& ch = core::CHData[i];
        if (ch.CHNo < 1 || ch.CHNo >= kGridRows)
            continue;
        WriteRow(ch);
        shown[ch.CHNo] = true;
    }
    for (int row = 1; row < kGridRows; ++row)
        if (!shown[row])
            m_model->ClearValueCells(row);
    // The model is told once after the whole batch rather than once per row.
    m_model->AllRowsWritten();
}

void ChannelGrid::ReShowGrid(int grid, int entryNo, int)
{
    // Only grid 0 is this grid, and the column argument is ignored because the whole row is
    // rewritten.
    if (grid != 0 || entryNo < 1 || entryNo >= kGridRows)
        return;
    // A negative index means no channel has this number, so the row is emptied.
    const int index = core::FindCHIndex(int16_t(entryNo));
    if (index >= 0)
        WriteRow(core::CHData[index]);
    else
        m_model->ClearValueCells(entryNo);
    m_model->RowsWritten(entryNo, entryNo);
}

// ---- cells ----

QString ChannelGrid::CellText(int row, int col) const
{
    return m_model->Cell(row, col);
}

QString ChannelGrid::HeaderText(int col) const
{
    return m_model->HeaderText(col);
}

int ChannelGrid::CurrentRow() const
{
    const QModelIndex cell = currentIndex();
    // Grid numbering is 1-based, so 0 means no current cell.
    return cell.isValid() ? cell.row() + 1 : 0;
}

int ChannelGrid::CurrentCol() const
{
    const QModelIndex cell = currentIndex();
    return cell.isValid() ? cell.column() + 1 : 0;
}

void ChannelGrid::SetCurrentCell(int row, int col)
{
    setCurrentIndex(m_model->index(row - 1, col - 1));
}

QRect ChannelGrid::CellRect(int row, int col) const
{
    return visualRect(m_model->index(row - 1, col - 1));
}

QWidget* ChannelGrid::OpenEditor() const
{
    const GridEditors& e = m_editors;
    // Null until CreateGridEditors has filled m_editors; the view can ask for geometry updates
    // before that in the constructor.
    if (!e.TextFreRx)
        return nullptr;  // still being built
    for (QWidget* editor : std::initializer_list<QWidget*>{
             e.TextFreRx, e.TextFreTx, e.TextName, e.ComboStep, e.ComboWN, e.ComboPower, e.ComboDe_CTC_Type,
             e.ComboDe_CTCSS, e.ComboDe_CDCSS, e.ComboEn_CTC_Type, e.ComboEn_CTCSS, e.ComboEn_CDCSS, e.ComboOptSig})
        if (!editor->isHidden())
            return editor;
    return nullptr;
}

// ---- opening ----

void ChannelGrid::PlaceEditor(QWidget* editor)
{
    const QRect cell = CellRect(CurGridRow, CurGridCol);
    // A text box covers the whole cell; a list keeps the cell's width but uses its own height,
    // which can exceed the row's.
    if (qobject_cast<QLineEdit*>(editor))
        editor->setGeometry(cell);
    else
        editor->setGeometry(cell.left(), cell.top(), cell.width(), editor->sizeHint().height());
}

void ChannelGrid::OpenTextEditor(QLineEdit* box)
{
    PlaceEditor(box);
    box->show();
    box->setText(CellText(CurGridRow, CurGridCol));
    box->setFocus();
    // Selecting the existing text means typing replaces it.
    if (!box->text().isEmpty())
        box->selectAll();
}

void ChannelGrid::OpenList(QComboBox* combo)
{
    PlaceEditor(combo);
    combo->show();
}

void ChannelGrid::SelectListText(QComboBox* combo, const QString& text)
{
    platform::SelectComboIndex(combo, combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void ChannelGrid::MSFlexGrid1_DblClick(int index)
{
    // Only grid 0 is handled.
    if (index != 0)
        return;
    const int row = CurrentRow();
    const int col = CurrentCol();
    if (row < 1 || col < 1)
        return;
    // This must run before CurGridRow, CurGridCol and CurCHNo change, because SaveOldData commits
    // to the cell those still name.
    SaveOldData();
    CurGridRow = int16_t(row);
    CurGridCol = int16_t(col);
    core::CurCHNo = CurGridRow;
    // This column has no inline editor; the whole channel goes to a dialog instead.
    if (col == kDialogColumn) {
        emit ChannelDialogRequested(core::CurCHNo);
        return;
    }

    const GridEditors& e = m_editors;
    const QString cell = CellText(row, col);
    // The step, bandwidth, power and signalling lists store the item they open on, as any
    // selection does, so a stored value past the end of a list becomes the item shown.
    const auto openStoring = [this](QComboBox* combo, int item) {
        OpenList(combo);
        platform::SelectComboIndex(combo, item, [this, combo] { ListClicked(combo); });
        combo->setFocus();
    };
    const auto itemOf = [](QComboBox* combo, const QString& text) {
        // FindComboText maps the cell's text to a list item; an item that is not found gives -1,
        // which qMax turns into item 0.
        return qMax(0, combo->findText(core::FindComboText(combo, text), Qt::MatchExactly | Qt::MatchCaseSensitive));
    };
    switch (col) {
    case core::kFieldRxFre:
        OpenTextEditor(e.TextFreRx);
        break;
    case core::kFieldTxFre:
        if (CheckRowRxFre(core::CurCHNo))
            OpenTextEditor(e.TextFreTx);
        break;
    case core::kFieldName:
        if (CheckRowRxFre(core::CurCHNo))
            OpenTextEditor(e.TextName);
        break;
    case core::kFieldStep:
        if (CheckRowRxFre(core::CurCHNo))
            openStoring(e.ComboStep, itemOf(e.ComboStep, cell));
        break;
    case core::kFieldBandwidth:
        if (CheckRowRxFre(core::CurCHNo))
            openStoring(e.ComboWN, itemOf(e.ComboWN, cell + QStringLiteral("Hz")));
        break;
    case core::kFieldPower:
        if (CheckRowRxFre(core::CurCHNo))
            openStoring(e.ComboPower, itemOf(e.ComboPower, cell));
        break;
    case core::kFieldOptSignal:
        if (CheckRowRxFre(core::CurCHNo)) {
            int item = 0;
            // The cell text's prefix picks the item; any other text, including an empty one, opens
            // on item 0.
            if (cell.startsWith(QStringLiteral("DTMF ")))
                item = 1;
            else if (cell.startsWith(QStringLiteral("2tone ")))
                item = 2;
            else if (cell.startsWith(QStringLiteral("5tone ")))
                item = 3;
            openStoring(e.ComboOptSig, item);
        }
        break;
    case core::kFieldDecodeTone:
    case core::kFieldEncodeTone:
        if (CheckRowRxFre(core::CurCHNo)) {
            const bool decode = col == core::kFieldDecodeTone;
            QComboBox* type = decode ? e.ComboDe_CTC_Type : e.ComboEn_CTC_Type;
            OpenList(type);
            // Opening shows the stored type and stores nothing.
            ComboFilling = true;
            const int16_t stored =
                core::GetCHToneValue(core::CurCHNo, decode ? QStringLiteral("De_CTC_Type") : QStringLiteral("En_CTC_Type"));
            SelectListText(type, core::GetComboText(type, stored));
            ComboFilling = false;
            type->setFocus();
        }
        break;
    default:
        break;
    }
}

// Sends the user to the RX cell instead: SetCurrentCell commits any open editor through
// currentChanged, and the DblClick call opens the RX text box without calling this check again.
// The false return tells the caller to open nothing.
bool ChannelGrid::CheckRowRxFre(int entryNo)
{
    if (!CellText(entryNo, core::kFieldRxFre).isEmpty())
        return true;
    // Every other value of a channel needs its RX frequency first: go to the RX cell instead.
    SetCurrentCell(entryNo, core::kFieldRxFre);
    MSFlexGrid1_DblClick(0);
    ComboFilling = false;
    return false;
}

// ---- tone value lists ----

void ChannelGrid::ShowDeToneList(int caller)
{
    ShowToneList(caller, true);
}

void ChannelGrid::ShowEnToneList(int caller)
{
    ShowToneList(caller, false);
}

void ChannelGrid::ShowToneList(int caller, bool decode)
{
    // Only caller 1 opens a value list; ListClicked and EditorEnter both pass 1.
    if (caller != 1)
        return;
    const GridEditors& e = m_editors;
    QComboBox* type = decode ? e.ComboDe_CTC_Type : e.ComboEn_CTC_Type;
    QComboBox* list = nullptr;
    QString name;
    // Type item 1 leads to the CTCSS list and item 2 to the DCS list; any other item, such as
    // none, returns and leaves the type list open.
    switch (type->currentIndex()) {
    case 1:
        list = decode ? e.ComboDe_CTCSS : e.ComboEn_CTCSS;
        name = decode ? QStringLiteral("De_CTCSS") : QStringLiteral("En_CTCSS");
        break;
    case 2:
        list = decode ? e.ComboDe_CDCSS : e.ComboEn_CDCSS;
        name = decode ? QStringLiteral("De_CDCSS") : QStringLiteral("En_CDCSS");
        break;
    default:
        return;
    }
    // The value list takes the type list's place, at the same position and width.
    type->hide();
    list->setGeometry(type->x(), type->y(), type->width(), list->sizeHint().height());
    list->show();
    ComboFilling = true;
    SelectListText(list, core::GetComboText(list, core::GetCHToneValue(core::CurCHNo, name)));
    ComboFilling = false;
    list->setFocus();
}

// ---- storing ----

void ChannelGrid::ListClicked(QComboBox* combo)
{
    const GridEditors& e = m_editors;
    // ComboFilling is set while code selects a tone list's stored value, so that selection is not
    // stored back.
    if (e.IsToneList(combo) && ComboFilling)
        return;
    if (combo->currentIndex() < 0)
        return;
    int16_t field = 0;
    int16_t kind = core::kToneType;
    if (combo == e.ComboStep)
        field = core::kFieldStep;
    else if (combo == e.ComboWN)
        field = core::kFieldBandwidth;
    else if (combo == e.ComboPower)
        field = core::kFieldPower;
    else if (combo == e.ComboOptSig)
        field = core::kFieldOptSignal;
    else {
        const bool decode = combo == e.ComboDe_CTC_Type || combo == e.ComboDe_CTCSS || combo == e.ComboDe_CDCSS;
        field = decode ? core::kFieldDecodeTone : core::kFieldEncodeTone;
        if (combo == e.ComboDe_CTCSS || combo == e.ComboEn_CTCSS)
            kind = core::kToneCTCSS;
        else if (combo == e.ComboDe_CDCSS || combo == e.ComboEn_CDCSS)
            kind = core::kToneDCS;
    }
    // The stored value is the item's index as text: picking item 2 in ComboDe_CDCSS stores "2"
    // into the decode tone field with kind kToneDCS.
    QString value = QString::number(combo->currentIndex());
    core::SetCHFieldValue(core::CurCHNo, value, field, kind);
    // A type picked while the drop-down is closed goes straight on to the tone values.
    if (combo == e.ComboDe_CTC_Type && !combo->view()->isVisible())
        ShowDeToneList(1);
    else if (combo == e.ComboEn_CTC_Type && !combo->view()->isVisible())
        ShowEnToneList(1);
    ReShowGrid(0, core::CurCHNo, 0);
}

void ChannelGrid::EditorEnter(QWidget* editor)
{
    const GridEditors& e = m_editors;
    // Enter in a text box commits it and returns focus to the grid; for a type list, SaveOldData
    // only hides it, and its position is still used below to place the value list.
    SaveOldData();
    setFocus();
    if (editor == e.ComboDe_CTC_Type)
        ShowDeToneList(1);
    else if (editor == e.ComboEn_CTC_Type)
        ShowEnToneList(1);
}

void ChannelGrid::CommitRxText(const QString& text)
{
    const int16_t entryNo = core::CurCHNo;
    if (text.isEmpty()) {
        // Emptying the VFO channel's RX cell only shows a message and keeps the channel; for other
        // channels an empty text deletes the channel, and an empty text on a row with no channel
        // does nothing.
        if (entryNo == core::CHNoVFO && core::IsCHExist(entryNo))
            platform::MsgBox(core::MsgVFONull[core::LangIndex]);
        else if (core::IsCHExist(entryNo))
            core::DeleteCH(entryNo);
    } else if (!platform::IsNumeric(text)) {
        // A typo never deletes a channel: the text is refused and the stored value stays.
        platform::MsgBox(core::MsgNotNumeric[core::LangIndex]);
    } else if (core::IsCHExist(entryNo)) {
        QString value = text;
        core::SetCHFieldValue(entryNo, value, core::kFieldRxFre, 0);
    } else {
        // A number typed on an empty row creates the channel.
        core::AddCHWithFre(entryNo, text);
    }
    ReShowGrid(0, entryNo, 0);
    // Runs after every RX commit, since a deletion or a new channel can change which channels
    // other data refers to.
    core::CheckFunCHRef();
}

void ChannelGrid::CommitTxText(const QString& text)
{
    // An empty or non-numeric TX text is refused: the channel keeps its TX frequency.
    if (!text.isEmpty() && !platform::IsNumeric(text)) {
        platform::MsgBox(core::MsgNotNumeric[core::LangIndex]);
    } else if (!text.isEmpty()) {
        QString value = text;
        core::SetCHFieldValue(core::CurCHNo, value, core::kFieldTxFre, 0);
    }
    ReShowGrid(0, core::CurCHNo, 0);
}

void ChannelGrid::SaveOldData()
{
    const ReentryGuard guard(m_saving);
    // A nested call made while a commit's message box is open returns at once.
    if (!guard.entered())
        return;
    QWidget* editor = OpenEditor();
    if (!editor)
        return;
    const bool hadFocus = editor->hasFocus();
    // The editor is hidden before committing so that OpenEditor no longer finds it; focus goes
    // back to the grid only when the editor held it.
    editor->hide();
    if (hadFocus)
        setFocus();

    const GridEditors& e = m_editors;
    // Only the three text boxes need committing here, since lists store on each pick, and each
    // commits only when CurGridCol is the column it edits.
    if (editor == e.TextFreRx) {
        if (CurGridCol == core::kFieldRxFre)
            CommitRxText(e.TextFreRx->text());
    } else if (editor == e.TextFreTx) {
        if (CurGridCol == core::kFieldTxFre)
            CommitTxText(e.TextFreTx->text());
    } else if (editor == e.TextName) {
        if (CurGridCol == core::kFieldName) {
            QString value = e.TextName->text();
            core::SetCHFieldValue(core::CurCHNo, value, core::kFieldName, 0);
            ReShowGrid(0, core::CurCHNo, 0);
        }
    }
}

void ChannelGrid::CommitOpenEditor()
{
    SaveOldData();
}

void ChannelGrid::CloseEditors()
{
    // Loops until no editor is visible, hiding each one without storing its text.
    while (QWidget* editor = OpenEditor()) {
        const bool hadFocus = editor->hasFocus();
        editor->hide();
        if (hadFocus)
            setFocus();
    }
}

// ---- grid events ----

void ChannelGrid::MSFlexGrid1_EnterCell()
{
    if (!m_formLoaded)
        return;
    // When the RX box is already open on this very cell, for example the one CheckRowRxFre opened,
    // it stays open rather than being committed.
    if (!m_editors.TextFreRx->isHidden() && CurrentRow() == core::CurCHNo && CurrentCol() == core::kFieldRxFre)
        return;
    SaveOldData();
}

void ChannelGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (current != previous)
        MSFlexGrid1_EnterCell();
}

void ChannelGrid::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
    // A click on the grid closes the open editor even when the current cell stays.
    MSFlexGrid1_EnterCell();
}

void ChannelGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A double click on empty space below or beside the cells does nothing.
    const QModelIndex cell = indexAt(event->position().toPoint());
    if (!cell.isValid())
        return;
    // Making the clicked cell current commits any other open editor through currentChanged before
    // the new editor opens.
    if (cell != currentIndex())
        setCurrentIndex(cell);
    MSFlexGrid1_DblClick(0);
    event->accept();
}

bool ChannelGrid::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Accepting the override claims Ctrl+C, Ctrl+V, Ctrl+X and the platform copy key for the
        // grid, so they arrive in keyPressEvent instead of triggering a shortcut elsewhere.
        if ((CtrlAlone(key) && IsClipboardLetter(key->key())) || key->matches(QKeySequence::Copy)) {
            event->accept();
            return true;
        }
    }
    return QTableView::event(event);
}

void ChannelGrid::keyPressEvent(QKeyEvent* event)
{
    // A key that an open editor left unused (an arrow or page key in a text box) comes on to its
    // parent, the grid: it must neither move the cursor, which would close the editor, nor act as
    // a clipboard key on the row being edited.
    if (const QWidget* focus = QApplication::focusWidget(); focus && focus != this && isAncestorOf(focus)) {
        event->accept();
        return;
    }
    // Enter with no modifier other than the keypad flag opens the cell's editor, just as a double
    // click does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        MSFlexGrid1_DblClick(0);
        event->accept();
        return;
    }
    const int row = CurrentRow();
    if (CtrlAlone(event) && IsClipboardLetter(event->key()))
        SaveOldData();
    const GridKeyResult result = ChannelClipboardKey(0, event->key(), event->modifiers(), row);
    // A paste or cut changed the channel, so its row is rewritten.
    if (result.rowChanged)
        ReShowGrid(0, row, 1);
    // The view's own copy key would put the cell's text on the system clipboard.
    if (result.clipboardKey || event->matches(QKeySequence::Copy)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void ChannelGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // The open editor follows its cell to the cell's new position.
    if (QWidget* editor = OpenEditor())
        PlaceEditor(editor);
}

void ChannelGrid::updateGeometries()
{
    QTableView::updateGeometries();
    // The corner label covers the spot where the two headers meet, inside the frame, and is raised
    // above the headers.
    m_corner->setGeometry(frameWidth(), frameWidth(), verticalHeader()->width(), horizontalHeader()->height());
    m_corner->raise();
    // Row or column size changes move the cell, so the open editor is placed on it again.
    if (QWidget* editor = OpenEditor())
        PlaceEditor(editor);
}

}  // namespace zv::ui
