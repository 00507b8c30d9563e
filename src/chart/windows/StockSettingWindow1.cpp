/*
 * Runs the indicator settings: parameters, line styles and an introduction for one type, with
 * edits written to the local store at once so the chart can follow. reloadView reads the store
 * into parallel lists, builds the rows and takes a snapshot; hiding without a confirm writes the
 * snapshot back, while a confirm saves the rows and sends them to the server. Server records come
 * back for the shown type and, through a queue, for a list of types at start-up. A marker per user
 * and title decides whether the server's copy or the local one wins.
 */
#include "chart/windows/StockSettingWindow1.h"
#include "foundation/Shorthands.h"

#include "chart/kline/LTStockManager.h"
#include "chart/windows/StockSettingTable.h"
#include "chart/windows/WQStockIntroduceView.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSObject_LTJson.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "order/components/StepTextFiled.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/TolTipButton.h"
#include "ui/WQColorView.h"
#include "ui/WQLabel.h"
#include "ui/WQTextField.h"

#include <QColorDialog>
#include <QDebug>
#include <QFontMetricsF>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The shown rows and the fetched records both make their store keys with this one mapping, so an
// applied record lands on the entries the rows write.
QString userKey(const char* base) { return LTStockManager::userStockCountEnableKey(QString::fromLatin1(base)); }

constexpr double kRowY = 54;
constexpr double kRowStep = 42;
constexpr double kBarH = 48;
// Check boxes carry tag 10 + i and swatches 20 + i, and chooseColor subtracts 20 to get the line;
// the two ranges stay apart while a type has at most ten lines.
constexpr int kCheckTag = 10;
constexpr int kSwatchTag = 20;

// The start-up fetch: every type but BBI and ENE, in this order.
constexpr int kStartupTypes[] = {100, 101, 102, 103, 200, 201, 202, 203, 204, 205, 206, 106, 107, 207, 208, 209};
// Title matching: a later entry wins over an earlier one with the same text.
constexpr int kNameOrder[] = {101, 102, 103, 104, 105, 200, 201, 202, 203, 204, 205, 206, 106, 107, 207, 208, 209};

QString titleOf(int type)
{
    const auto* t = StockSettingTable::typeOf(type);
    return t ? lsk(t->titleKey) : QString();
}

// A record's value or flag as text: numbers by their decimal text.
QString textOf(const QVariant& v)
{
    // An empty result stands for no value, and resetReqSettingData then leaves the stored setting
    // alone. A missing, null, list or object value ends that way; 14.0 reads as 14 and true as 1.
    if (!v.isValid() || v.isNull()) return QString();
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Double: return QString::number(v.toDouble(), 'g', 17);
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return QString::number(v.toLongLong());
    case QMetaType::QString: return v.toString();
    default: return QString();
    }
}

// A period from the server, kept within what the window accepts; none for a text that is no number.
std::optional<QString> periodText(const QString& text)
{
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return QString::number(qint64(std::clamp(std::trunc(d), 1.0, 300.0)));
}

void setBool(bool on, const QString& key) { NSUserDefaults_LT::lt_setObj(QVariant(on), key); }

QVariantList colorList(const QList<QColor>& colors)
{
    QVariantList out;
    for (const QColor& c : colors) out.push_back(c);
    return out;
}

QVariantList boolList(const QList<bool>& flags)
{
    QVariantList out;
    for (bool f : flags) out.push_back(f);
    return out;
}

} // namespace

// createView comes before changeLanguage and changeThemeColor, which write to its widgets. The row
// lists are still empty here, so the window has no rows until setType.
StockSettingWindow1::StockSettingWindow1(const QRectF& frame) : BaseWindow(frame)
{
    setObjectName(QStringLiteral("StockSettingWindow1"));
    initData();
    createView();
    NotificationCenter::defaultCenter().addObserver(this, NFCK_Logout, [this](const Notification&) { logoutAction(); });
    changeLanguage();
    changeThemeColor();
}

// The panel is a child and would go with the QWidget base, but that runs after this class's
// members are destroyed. Deleting it here keeps its last signals from reaching a half-destroyed
// window; a null pointer does nothing.
StockSettingWindow1::~StockSettingWindow1() { delete m_colorPanel.data(); }

void StockSettingWindow1::initData()
{
    // The title kept with each type is the key of its server request and part of the user's marker
    // key.
    for (int t : kStartupTypes) m_loadTypes.push_back({t, titleOf(t)});
}

void StockSettingWindow1::createView()
{
    const double w = continerView->width();
    const double h = continerView->height();

    m_btnView = new LTSubBase(continerView);
    NSView_SaveImg::setFrame(m_btnView, QRectF(0, h - kBarH, w, kBarH));
    auto makeButton = [this](QWidget* parent) {
        auto* b = new LTPushButton(parent);
        b->setImagePosition(LTPushButton::NoImage);
        b->setLineBreakMode(LTPushButton::LineBreakTruncatingTail);
        b->setFont(NSFont_LT::lt_autoFont(16));
        b->setCursor(Qt::PointingHandCursor);
        b->setTarget(this);
        return b;
    };
    m_resetBtn = makeButton(m_btnView);
    m_resetBtn->setAction([this](QWidget*) { resetAction(); });
    m_cancleBtn = makeButton(m_btnView);
    m_cancleBtn->setAction([this](QWidget*) { cancelAction(); });
    m_confirmBtn = makeButton(m_btnView);
    m_confirmBtn->setAction([this](QWidget*) { confirmAction(); });
    layoutButtons();

    m_styleView = new LTSubBase(continerView);
    NSView_SaveImg::setFrame(m_styleView, QRectF(0, 0, w, h - kBarH));

    m_introduceView = new WQStockIntroduceView(QRectF(0, kRowY, w, h - kBarH - kRowY), continerView);

    m_parameterView = new LTSubBase(continerView);
    NSView_SaveImg::setFrame(m_parameterView, QRectF(0, 0, w, h - kBarH));
    m_emptyLab = new WQLabel(QRectF(0, 0, w, h - kBarH), m_parameterView);
    m_emptyLab->setFont(NSFont_LT::lt_autoFont(16));
    m_emptyLab->setTextAlignment(kTextAlignCenter);
    m_emptyLab->minH = h - kBarH;
    m_emptyLab->hide();

    m_segmentView = new LTSubBase(continerView);
    const double segW = w - 36;
    NSView_SaveImg::setFrame(m_segmentView, QRectF(18, 12, segW, 24));
    for (int i = 0; i < 3; ++i) {
        auto* tab = new TolTipButton(m_segmentView);
        tab->setImagePosition(LTPushButton::NoImage);
        tab->setLineBreakMode(LTPushButton::LineBreakTruncatingTail);
        tab->setFont(NSFont_LT::lt_autoFont(14));
        tab->setFrame(QRectF(segW / 3 * i, 0, segW / 3, 24));
        tab->setTarget(this);
        tab->setAction([this, i](QWidget*) { changePage(i); });
        m_tabs[i] = tab;
    }
    m_vline1 = new QWidget(m_segmentView);
    NSView_SaveImg::setFrame(m_vline1, QRectF(segW / 3 - 0.5, 0, 1, 24));
    m_vline2 = new QWidget(m_segmentView);
    NSView_SaveImg::setFrame(m_vline2, QRectF(2 * segW / 3 - 0.5, 0, 1, 24));
    changePage(ParameterPage);
}

void StockSettingWindow1::layoutButtons()
{
    NSView_SaveImg::setFrame(m_resetBtn, QRectF(18, 12, 78, 24));
    NSView_SaveImg::setFrame(m_cancleBtn, QRectF(18 + 78 + 18, 12, 78, 24));
    NSView_SaveImg::setFrame(m_confirmBtn, QRectF(18 + 2 * (78 + 18), 12, 144, 24));
}

// The buttons keep their widths; a title longer than its button ends in "…" and shows whole as the tooltip.
void StockSettingWindow1::setButtonTitle(LTPushButton* button, const QString& title)
{
    button->setTitle(title);
    // Half a pixel of tolerance keeps rounding from counting a title that just fits as too long.
    // The empty tooltip in the next line clears one left from a longer title.
    const bool fits = QFontMetricsF(button->font()).horizontalAdvance(title) <= button->titleRect().width() + 0.5;
    button->setToolTip(fits ? QString() : title);
}

// ---------------------------------------------------------------- type and tables

void StockSettingWindow1::setType(int type)
{
    m_type = type;
    // Has to run before the request: it sets typeTitle, which is the key the server copy is asked
    // with. The rows show the local values until that reply comes.
    reloadView();
    m_introduceView->setTyp(type);
    reqUserSettingInfo(typeTitle);
}

// configData fills the lists, the two builders make widgets from them, and saveOldData copies the
// same lists. That copy is what a cancel restores, so it must be taken before the user can edit.
void StockSettingWindow1::reloadView()
{
    configData();
    parameterConfig();
    styleConfig();
    saveOldData();
}

// Reads the current store through the table's getters into parallel lists, where one index means
// one row. They are cleared first, so an unknown type leaves empty pages and not rows of the
// previous type.
void StockSettingWindow1::configData()
{
    titles.clear();
    keys.clear();
    values.clear();
    enablekeys.clear();
    colorIndicators.clear();
    enables.clear();
    colors.clear();
    const auto* t = StockSettingTable::typeOf(m_type);
    if (!t) return;
    for (const auto& row : t->params) {
        titles.push_back(lsk(row.labelKey));
        values.push_back(row.value());
    }
    keys = keysWithType(m_type);
    for (const auto& line : t->lines) {
        colorIndicators.push_back(lsk(line.labelKey));
        enables.push_back(line.enabled());
        colors.push_back(line.color());
    }
    enablekeys = enableKeysWithType(m_type);
    typeTitle = lsk(t->titleKey);
    setWinTitle(typeTitle);
}

QStringList StockSettingWindow1::keysWithType(int type) const
{
    QStringList out;
    if (const auto* t = StockSettingTable::typeOf(type))
        for (const auto& row : t->params) out.push_back(userKey(row.baseKey));
    return out;
}

QStringList StockSettingWindow1::enableKeysWithType(int type)
{
    QStringList out;
    if (const auto* t = StockSettingTable::typeOf(type))
        for (const auto& line : t->lines) out.push_back(userKey(line.enableKey));
    return out;
}

// There is no break, so the last match wins, and a name that matches nothing falls back to 100,
// which therefore needs no entry in the list.
int StockSettingWindow1::typeWithTypeName(const QString& name) const
{
    int found = 100;
    for (int t : kNameOrder)
        if (titleOf(t) == name) found = t;
    return found;
}

// One line that is on is enough. A key with no stored value counts as on, while a type with no
// lines, or an unknown one, gives false.
bool StockSettingWindow1::allEnableFlagWithType(int type)
{
    for (const QString& key : enableKeysWithType(type)) {
        if (key.isEmpty()) continue;
        const QVariant v = NSUserDefaults_LT::lt_objFoKey(key);
        if (NSString_LTABStr::lt_emptyString(v) || v.toDouble() > 0) return true;
    }
    return false;
}

void StockSettingWindow1::allEnableWithType(int type, bool isEnable)
{
    for (const QString& key : enableKeysWithType(type))
        if (!key.isEmpty()) setBool(isEnable, key);
}

// ---------------------------------------------------------------- pages

void StockSettingWindow1::parameterConfig()
{
    // Out of the list before they go: a field's last signals must not find itself there.
    qDeleteAll(std::exchange(m_fields, {}));
    const double w = continerView->width();
    m_emptyLab->setVisible(keys.isEmpty());
    for (int i = 0; i < keys.size(); ++i) {
        auto* field = new StepTextFiled(QRectF(18, kRowY + kRowStep * i, w - 36, 24), m_parameterView);
        // The store key doubles as the widget name: textChangeAction, textDidEndEditing and
        // fieldForKey find the row through it.
        field->setObjectName(keys[i]);
        field->setTitleW(w - 126);
        // The label column starts at the row's left edge; the stop editors' rows keep theirs right-aligned.
        field->titleLab->setTextAlignment(kTextAlignLeft);
        field->setTitle(titles.value(i));
        field->setIsOnlyNum(true);
        // The same 1 to 300 as in periodText and textChangeAction; the three have to change
        // together.
        field->minValue = 1;
        field->maxValue = 300;
        field->step = 1;
        field->txf->setToolTip(QStringLiteral("1~300"));
        field->txf->setText(values.value(i));
        field->setIsEnable(true);
        // QLineEdit sends textEdited for user edits and not for setText, so filling the field
        // above, or correcting it in textChangeAction, does not start another round.
        connect(field->txf, &QLineEdit::textEdited, this, [this, field] { textChangeAction(field); });
        connect(field->txf, &QLineEdit::editingFinished, this, [this, field] { textDidEndEditing(field); });
        field->show();
        m_fields.push_back(field);
    }
}

void StockSettingWindow1::styleConfig()
{
    qDeleteAll(std::exchange(m_checks, {}));
    qDeleteAll(std::exchange(m_lineLabels, {}));
    qDeleteAll(std::exchange(m_swatches, {}));
    // The swatch being coloured is deleted with the others. Without a target, changeColor ignores
    // an open panel until a swatch is chosen again.
    m_curCorBtn = nullptr;
    const double w = continerView->width();
    const qreal dpr = devicePixelRatioF();
    for (int i = 0; i < enablekeys.size(); ++i) {
        const double y = kRowY + kRowStep * i;
        const bool on = enables.value(i);
        auto* box = new LTPushButton(m_styleView);
        NSView_SaveImg::setFrame(box, QRectF(18, y + 6, 12, 12));
        box->setObjectName(enablekeys[i]);
        box->setProperty("tag", kCheckTag + i);
        box->setCheckable(true);
        box->setChecked(on);
        box->setImage(Resources::image(on ? QStringLiteral("P_CBox_Rect1") : QStringLiteral("P_CBox_Rect2"), dpr));
        box->setCursor(Qt::PointingHandCursor);
        box->setTarget(this);
        box->setAction([this, i](QWidget* sender) {
            auto* b = static_cast<LTPushButton*>(sender);
            checkBtnAction(i, b->isChecked());
        });
        auto* lab = new WQLabel(QRectF(42, y, w - 150, 24), m_styleView);
        lab->minH = 24;
        lab->setFont(NSFont_LT::lt_autoFont(16));
        lab->setObjectName(enablekeys[i] + QStringLiteral("_tip"));
        lab->setText(colorIndicators.value(i));
        lab->setTextColor(on ? theme().Dark_Title() : theme().Light_Title());
        auto* swatch = new WQColorView(QRectF(w - 108, y, 90, 24), m_styleView);
        swatch->setProperty("tag", kSwatchTag + i);
        swatch->corBGIntroduceConfig();
        swatch->setCurCor(colors.value(i));
        swatch->setEnable(on);
        swatch->tapAction = [this](qint64 tag) { chooseColor(int(tag)); };
        // Children added to a parent that is already visible stay hidden until they are shown.
        box->show();
        lab->show();
        swatch->show();
        m_checks.push_back(box);
        m_lineLabels.push_back(lab);
        m_swatches.push_back(swatch);
    }
}

void StockSettingWindow1::changePage(int page)
{
    m_page = std::clamp(page, 0, 2);
    m_parameterView->setVisible(m_page == ParameterPage);
    m_styleView->setVisible(m_page == StylePage);
    m_introduceView->setVisible(m_page == IntroducePage);
    const QColor selected = theme().isDay() ? theme().Lighter_BG() : QColor(0x52, 0x5A, 0x65);
    for (int i = 0; i < 3; ++i) NSView_SaveImg::setLt_bgColor(m_tabs[i], i == m_page ? selected : QColor(Qt::transparent));
    // The pages reach up behind the tabs, so the tabs are raised to stay clickable.
    m_segmentView->raise();
}

StepTextFiled* StockSettingWindow1::fieldForKey(const QString& key) const
{
    for (auto* f : m_fields)
        if (f->objectName() == key) return f;
    return nullptr;
}

LTPushButton* StockSettingWindow1::checkBox(int index) const { return m_checks.value(index); }
WQColorView* StockSettingWindow1::swatch(int index) const { return m_swatches.value(index); }
WQLabel* StockSettingWindow1::lineLabel(int index) const { return m_lineLabels.value(index); }
QColorDialog* StockSettingWindow1::colorPanel() const { return m_colorPanel.data(); }

void StockSettingWindow1::textChangeAction(StepTextFiled* field)
{
    const QString key = field->objectName();
    QString text = field->txf->text();
    // An emptied field is left empty so that the user can type a new number; the store keeps its
    // last value meanwhile. Otherwise 450 becomes 300 and 0 becomes 1 in the field itself, and the
    // result is stored at each keystroke.
    if (!text.isEmpty()) {
        const double v = NSString_LTABStr::lt_doubleValue(text);
        if (v > 300) text = QStringLiteral("300");
        if (NSString_LTABStr::lt_doubleValue(text) < 1) text = QStringLiteral("1");
        if (text != field->txf->text()) field->txf->setText(text);
    }
    if (!key.isEmpty() && !text.isEmpty()) NSUserDefaults_LT::lt_setObj(text, key);
    if (sureBlock) sureBlock();
}

void StockSettingWindow1::textDidEndEditing(StepTextFiled* field)
{
    // A field deleted by parameterConfig can still send editingFinished; it is no longer in
    // m_fields, so it is turned away before its text is read.
    if (!m_fields.contains(field) || !field->txf->text().isEmpty()) return;
    const int i = keys.indexOf(field->objectName());
    const QStringList old = oldData.value(QStringLiteral("values")).toStringList();
    if (i >= 0 && i < old.size()) field->txf->setText(old[i]);
}

void StockSettingWindow1::checkBtnAction(int index, bool on)
{
    if (index < 0 || index >= enablekeys.size()) return;
    if (const auto* t = StockSettingTable::typeOf(m_type)) {
        const QString id = StockSettingTable::lineEvent(*t, index);
        if (!id.isEmpty()) TrackManager::track(id);
    }
    // Stored at once, before any confirm; hideAction takes it back from the snapshot if the user
    // does not confirm.
    setBool(on, enablekeys[index]);
    if (auto* box = m_checks.value(index)) {
        box->setChecked(on);
        box->setImage(Resources::image(on ? QStringLiteral("P_CBox_Rect1") : QStringLiteral("P_CBox_Rect2"), devicePixelRatioF()));
    }
    if (auto* lab = m_lineLabels.value(index)) lab->setTextColor(on ? theme().Dark_Title() : theme().Light_Title());
    if (auto* sw = m_swatches.value(index)) {
        sw->setEnable(on);
        if (!on && sw == m_curCorBtn) {
            // A colour picked after the line was switched off must not reach it.
            sw->setIsSelect(false);
            m_curCorBtn = nullptr;
        }
    }
    if (sureBlock) sureBlock();
}

void StockSettingWindow1::chooseColor(int tag)
{
    auto* sw = m_swatches.value(tag - kSwatchTag);
    if (!sw || !sw->enable) return;
    if (m_curCorBtn && m_curCorBtn != sw) m_curCorBtn->setIsSelect(false);
    m_curCorBtn = sw;
    sw->setIsSelect(true);
    if (const auto* t = StockSettingTable::typeOf(m_type)) {
        const QString id = StockSettingTable::colorEvent(*t, tag - kSwatchTag);
        if (!id.isEmpty()) TrackManager::track(id);
    }
    if (!m_colorPanel) {
        // Not modal: the chart stays usable while the panel is open, and shows each colour at once.
        m_colorPanel = new QColorDialog(sw->curCor, this);
        m_colorPanel->setWindowModality(Qt::NonModal);
        m_colorPanel->setOption(QColorDialog::NoButtons, true);
        m_colorPanel->setOption(QColorDialog::ShowAlphaChannel, true);
        connect(m_colorPanel, &QColorDialog::currentColorChanged, this, [this](const QColor& c) { changeColor(c); });
    } else {
        // Loading the swatch's own colour would otherwise come back through currentColorChanged as
        // if the user had picked it, and be saved.
        const QSignalBlocker quiet(m_colorPanel);
        m_colorPanel->setCurrentColor(sw->curCor);
    }
    if (!m_colorPanel->isVisible()) m_colorPanel->show();
    m_colorPanel->raise();
}

void StockSettingWindow1::changeColor(const QColor& color)
{
    if (!m_curCorBtn || !color.isValid()) return;
    const int index = m_swatches.indexOf(m_curCorBtn.data());
    if (index < 0 || index >= enablekeys.size()) return;
    m_curCorBtn->setCurCor(color);
    // A line's colour is saved under the same key as its switch, so resetAction passes that one
    // key to both removal calls.
    LTStockManager::save_StockColor(color, enablekeys[index]);
    if (sureBlock) sureBlock();
}

// ---------------------------------------------------------------- snapshot

void StockSettingWindow1::saveOldData()
{
    // These are copies by value, so later changes to the lists do not reach the snapshot. It moves
    // on in two places: here, and row by row in fetched.
    oldData = {{QStringLiteral("titles"), titles},     {QStringLiteral("keys"), keys},
               {QStringLiteral("values"), values},     {QStringLiteral("enables"), boolList(enables)},
               {QStringLiteral("enableKeys"), enablekeys}, {QStringLiteral("colors"), colorList(colors)}};
}

// Writes the snapshot back to the lists and the store; the widgets are not rebuilt. It also undoes
// a reset, because resetAction removes store entries without taking a new snapshot.
void StockSettingWindow1::resetToOld()
{
    titles = oldData.value(QStringLiteral("titles")).toStringList();
    keys = oldData.value(QStringLiteral("keys")).toStringList();
    values = oldData.value(QStringLiteral("values")).toStringList();
    enablekeys = oldData.value(QStringLiteral("enableKeys")).toStringList();
    enables.clear();
    for (const QVariant& v : oldData.value(QStringLiteral("enables")).toList()) enables.push_back(v.toBool());
    colors.clear();
    for (const QVariant& v : oldData.value(QStringLiteral("colors")).toList()) colors.push_back(v.value<QColor>());
    // Empty texts are skipped, so a cancel cannot replace a stored period with nothing.
    for (int i = 0; i < keys.size() && i < values.size(); ++i)
        if (!values[i].isEmpty() && !keys[i].isEmpty()) NSUserDefaults_LT::lt_setObj(values[i], keys[i]);
    for (int i = 0; i < enablekeys.size(); ++i) {
        if (enablekeys[i].isEmpty()) continue;
        if (i < enables.size()) setBool(enables[i], enablekeys[i]);
        if (i < colors.size() && colors[i].isValid()) LTStockManager::save_StockColor(colors[i], enablekeys[i]);
    }
    if (sureBlock) sureBlock();
}

// ---------------------------------------------------------------- show, hide, buttons

void StockSettingWindow1::showAction()
{
    BaseWindow::showAction();
    changeThemeColor();
    changePage(ParameterPage);
    // Cleared at each show, or a confirm from the last time would let a later close keep
    // unconfirmed edits.
    isConfirmHide = false;
    trackWindowEvent(1);
}

void StockSettingWindow1::hideAction()
{
    // A second call would roll back and track again, and run cancelBlock twice.
    if (!showing) return;
    if (m_colorPanel) m_colorPanel->hide();
    // The store is restored before cancelBlock runs, so that whatever the callback reads is
    // already the snapshot. After a confirm the edits stay, yet cancelBlock runs as well.
    if (!isConfirmHide) resetToOld();
    trackWindowEvent(5);
    if (cancelBlock) cancelBlock();
    BaseWindow::hideAction();
}

void StockSettingWindow1::trackWindowEvent(int number) const
{
    const auto* t = StockSettingTable::typeOf(m_type);
    if (!t) return;
    const QString id = StockSettingTable::windowEvent(*t, number);
    if (!id.isEmpty()) TrackManager::track(id);
}

// Removing the entries makes the getters fall back to defaults, which configData then reads into
// the lists. The snapshot is not renewed and no record is sent, so a cancel still restores the
// earlier values and a confirm makes the defaults final.
void StockSettingWindow1::resetAction()
{
    trackWindowEvent(2);
    for (const QString& key : keys)
        if (!key.isEmpty()) NSUserDefaults_LT::lt_removeObjFoKey(key);
    for (const QString& key : enablekeys) {
        if (key.isEmpty()) continue;
        NSUserDefaults_LT::lt_removeObjFoKey(key);
        LTStockManager::remove_StockColorWithKey(key);
    }
    configData();
    parameterConfig();
    styleConfig();
    if (sureBlock) sureBlock();
}

void StockSettingWindow1::cancelAction()
{
    trackWindowEvent(3);
    hideAction();
}

void StockSettingWindow1::confirmAction()
{
    trackWindowEvent(4);
    // Set before saveAction, because that ends in hideAction, which would otherwise write the
    // snapshot over the values just saved.
    isConfirmHide = true;
    saveAction();
}

// Saves what the widgets show and builds the server record in the same pass. resetReqSettingData
// later matches entries to rows by position, so a row without a value still adds its entry,
// holding just the name.
void StockSettingWindow1::saveAction()
{
    QVariantList params;
    const QStringList oldValues = oldData.value(QStringLiteral("values")).toStringList();
    for (int i = 0; i < keys.size(); ++i) {
        QVariantMap entry{{QStringLiteral("name"), titles.value(i)}};
        if (auto* field = fieldForKey(keys[i])) {
            const QString text = field->txf->text();
            if (!text.isEmpty()) {
                NSUserDefaults_LT::lt_setObj(text, keys[i]);
                entry.insert(QStringLiteral("value"), text);
            } else {
                field->txf->setText(oldValues.value(i));
            }
        }
        params.push_back(entry);
    }
    QVariantList styles;
    for (int i = 0; i < enablekeys.size(); ++i) {
        auto* box = m_checks.value(i);
        const bool on = box && box->isChecked();
        NSUserDefaults_LT::lt_setObj(on ? 1 : 0, enablekeys[i]);
        QVariantMap entry{{QStringLiteral("name"), colorIndicators.value(i)}, {QStringLiteral("enable"), on}};
        if (auto* sw = m_swatches.value(i); sw && sw->curCor.isValid()) {
            LTStockManager::save_StockColor(sw->curCor, enablekeys[i]);
            entry.insert(QStringLiteral("color"), colorHex(sw->curCor));
        }
        styles.push_back(entry);
    }
    // Counts as taken by the server for now; send's reply writes 0 if it was refused, and fetched
    // then sends the local record again.
    NSUserDefaults_LT::lt_setObj(QStringLiteral("1"), userTypeKey(typeTitle));
    reqUserSaveSetting(params, styles);
    if (sureBlock) sureBlock();
    hideAction();
    // The tip goes to the key window as it is after hideAction, since this window is closing;
    // without a content view there is no tip.
    if (QWidget* content = LTPublicData::contentViewOf(LTPublicData::sharedData().keyWindow))
        NSView_SaveImg::lt_showTips(content, lsk("LSK_3_93"));
}

// ---------------------------------------------------------------- theme and language

void StockSettingWindow1::changeLanguage()
{
    const char* tabKeys[] = {"LSK_2_113", "LSK_2_114", "LSK_2_115"};
    for (int i = 0; i < 3; ++i) {
        m_tabs[i]->setTitle(lsk(tabKeys[i]));
        m_tabs[i]->setTolTip(lsk(tabKeys[i]));
    }
    setButtonTitle(m_resetBtn, lsk("LSK_5_12"));
    setButtonTitle(m_cancleBtn, lsk("LSK_5_13"));
    setButtonTitle(m_confirmBtn, lsk("LSK_5_14"));
    m_emptyLab->setText(lsk("LSK_2_230"));
}

void StockSettingWindow1::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    auto& th = theme();
    NSView_SaveImg::setLt_bgColor(continerView, th.White_MainBG3());
    NSView_SaveImg::lt_layerRadius(m_segmentView, 3, th.Segment_Board(), 1, th.Segment_BG());
    NSView_SaveImg::setLt_bgColor(m_vline1, th.Segment_Board());
    NSView_SaveImg::setLt_bgColor(m_vline2, th.Segment_Board());
    for (auto* tab : m_tabs) {
        tab->setContentTintColor(th.Dark_Title());
        tab->setTolBgColor(th.Line_BG());
    }
    m_introduceView->changeThemeColor();
    NSView_SaveImg::lt_layerRadius(m_resetBtn, 3, th.Tol_Bg());
    m_resetBtn->setContentTintColor(th.White_Title2());
    NSView_SaveImg::lt_layerRadius(m_cancleBtn, 3, th.Border_CancleBtn(), 1, QColor(Qt::transparent));
    m_cancleBtn->setContentTintColor(th.ColorTitle_CancleBtn());
    NSView_SaveImg::lt_layerRadius(m_confirmBtn, 3, th.Blue_Title());
    m_confirmBtn->setContentTintColor(th.White_Title2());
    m_emptyLab->setTextColor(th.Light_Title());
    parameterConfig();
    styleConfig();
    m_introduceView->setGeometry(0, int(kRowY), continerView->width(), int(continerView->height() - kBarH - kRowY));
    m_introduceView->setTyp(m_type);
    changePage(ParameterPage);
}

// ---------------------------------------------------------------- server copy

QString StockSettingWindow1::userTypeKey(const QString& title)
{
    // Both parts are filled in one arg call, so a title holding a place marker is not replaced a
    // second time. Title X and user 7 give stockSetting_X_7.
    return QStringLiteral("stockSetting_%1_%2").arg(title, LTUser::userId());
}

QStringList StockSettingWindow1::loadTypes() const
{
    QStringList out;
    for (const auto& entry : m_loadTypes) out.push_back(entry.second);
    return out;
}

// An empty queue ends the start-up fetch; a reply still under way finds no login in fetched and is
// dropped.
void StockSettingWindow1::logoutAction() { m_loadTypes.clear(); }

// Asks for the first waiting type alone. fetched removes it and calls this again, so the types
// load one after another. A failed reply leaves its type at the head of the queue and stops the
// chain; the next call resumes there.
void StockSettingWindow1::loadAllSetting()
{
    if (!LTUser::hasLogin() || m_loadTypes.isEmpty()) return;
    fetch(m_loadTypes.first().first, m_loadTypes.first().second, true);
}

void StockSettingWindow1::reqUserSettingInfo(const QString& title)
{
    if (StockSettingTable::typeOf(m_type)) fetch(m_type, title, false);
}

// The reply can come after the window is gone, hence the QPointer, and after another type was
// chosen, hence the captured type and title.
void StockSettingWindow1::fetch(int type, const QString& title, bool isAllUpadate)
{
    QPointer<StockSettingWindow1> self(this);
    RequestCenter::reqUserSettingWithKey(title, [self, type, title, isAllUpadate](const LTResponse& r) {
        if (self) self->fetched(r, type, title, isAllUpadate);
    });
}

void StockSettingWindow1::fetched(const LTResponse& response, int type, const QString& title, bool isAllUpadate)
{
    if (!response.success() || !LTUser::hasLogin()) return;
    const QString marker = userTypeKey(title);
    Applied applied;
    if (NSUserDefaults_LT::lt_stringFoKey(marker) == u"0") {
        // The server did not take the last confirmed record: it holds an older copy, which must not
        // undo the user's settings. Send ours again instead.
        send(title, NSObject_LTJson::lt_toJsonString(localRecord(type, title)));
    } else {
        NSUserDefaults_LT::lt_setObj(QStringLiteral("1"), marker);
        const QVariantList list = response.resArr();
        // The record is JSON text inside the first list entry. A missing entry, another type or
        // text that is no object leaves `applied` empty, so no setting is written and the snapshot
        // keeps all rows.
        const QVariant optData = list.isEmpty() ? QVariant() : list.first().toMap().value(QStringLiteral("optData"));
        const QString text = optData.typeId() == QMetaType::QString ? optData.toString() : QString();
        bool isObject = false;
        const QVariantMap record = text.isEmpty() ? QVariantMap() : NSObject_LTJson::lt_jsonStringToDictonary(text, &isObject);
        if (isObject) applied = resetReqSettingData(record, type, title);
    }
    if (isAllUpadate) {
        // removeFirst on an empty list is not allowed, and the queue can have been cleared by a
        // logout while the request was out.
        if (m_loadTypes.isEmpty()) return;
        m_loadTypes.removeFirst();
        loadAllSetting();
        return;
    }
    // A reply for a type the window no longer shows has written the store; the window stays as it is.
    if (type != m_type) return;
    configData();
    parameterConfig();
    styleConfig();
    // The snapshot takes the server's values for the rows the record set; live edits of other rows
    // are still reverted by a cancel.
    QStringList oldValues = oldData.value(QStringLiteral("values")).toStringList();
    QVariantList oldEnables = oldData.value(QStringLiteral("enables")).toList();
    QVariantList oldColors = oldData.value(QStringLiteral("colors")).toList();
    // If the record set rows 0 and 2, those snapshot values are replaced and row 1 keeps its old
    // one. The bounds hold also when the snapshot has fewer rows.
    for (int i : applied.params)
        if (i < oldValues.size() && i < values.size()) oldValues[i] = values[i];
    for (int i : applied.enables)
        if (i < oldEnables.size() && i < enables.size()) oldEnables[i] = enables[i];
    for (int i : applied.colors)
        if (i < oldColors.size() && i < colors.size()) oldColors[i] = colors[i];
    oldData.insert(QStringLiteral("values"), oldValues);
    oldData.insert(QStringLiteral("enables"), oldEnables);
    oldData.insert(QStringLiteral("colors"), oldColors);
}

StockSettingWindow1::Applied StockSettingWindow1::resetReqSettingData(const QVariantMap& record, int type, const QString& title)
{
    Applied applied;
    const QString name = textOf(record.value(QStringLiteral("name")));
    const auto* t = StockSettingTable::typeOf(type);
    // A record under another indicator's name (a server mix-up, or a title read in another
    // language) would write that indicator's values over this one's: not applied.
    if (name.isEmpty() || !t || name != title) {
        if (!name.isEmpty()) qWarning().noquote() << "indicator settings: a record for another indicator was not applied";
        return applied;
    }
    const QVariantList params = record.value(QStringLiteral("params")).toList();
    // The loop ends at the shorter list: rows missing from the record keep their local value, and
    // surplus entries are ignored. A bad entry is skipped without moving the others, since i
    // counts both lists.
    for (int i = 0; i < int(t->params.size()) && i < params.size(); ++i) {
        if (params[i].typeId() != QMetaType::QVariantMap) continue;
        const QString text = textOf(params[i].toMap().value(QStringLiteral("value")));
        if (text.isEmpty()) continue;
        const auto period = periodText(text);
        if (!period) continue;
        NSUserDefaults_LT::lt_setObj(*period, userKey(t->params[size_t(i)].baseKey));
        applied.params.push_back(i);
    }
    const QVariantList styles = record.value(QStringLiteral("styles")).toList();
    for (int i = 0; i < int(t->lines.size()) && i < styles.size(); ++i) {
        if (styles[i].typeId() != QMetaType::QVariantMap) continue;
        const QVariantMap entry = styles[i].toMap();
        const QString key = userKey(t->lines[size_t(i)].enableKey);
        const QString enable = textOf(entry.value(QStringLiteral("enable")));
        // Switch and colour are taken independently, so a record with just one of them changes
        // just that one, and `applied` notes them apart for the snapshot.
        if (!enable.isEmpty()) {
            setBool(boolFromText(enable), key);
            applied.enables.push_back(i);
        }
        if (const auto color = colorFromText(textOf(entry.value(QStringLiteral("color"))))) {
            LTStockManager::save_StockColor(*color, key);
            applied.colors.push_back(i);
        }
    }
    return applied;
}

// Has the same shape as the record saveAction builds, but reads the table's getters and not the
// widgets, so it works for types the window is not showing.
QVariantMap StockSettingWindow1::localRecord(int type, const QString& title)
{
    QVariantList params;
    QVariantList styles;
    if (const auto* t = StockSettingTable::typeOf(type)) {
        for (const auto& row : t->params)
            params.push_back(QVariantMap{{QStringLiteral("name"), lsk(row.labelKey)}, {QStringLiteral("value"), row.value()}});
        for (const auto& line : t->lines)
            styles.push_back(QVariantMap{{QStringLiteral("name"), lsk(line.labelKey)},
                                         {QStringLiteral("enable"), line.enabled()},
                                         {QStringLiteral("color"), colorHex(line.color())}});
    }
    return {{QStringLiteral("name"), title},
            {QStringLiteral("OS"), QStringLiteral("MAC")},
            {QStringLiteral("params"), params},
            {QStringLiteral("styles"), styles}};
}

void StockSettingWindow1::reqUserSaveSetting(const QVariantList& params, const QVariantList& styles)
{
    // The name has to equal the title used as the request key, because resetReqSettingData refuses
    // a record whose name differs.
    const QVariantMap record{{QStringLiteral("name"), typeTitle},
                             {QStringLiteral("OS"), QStringLiteral("MAC")},
                             {QStringLiteral("params"), params},
                             {QStringLiteral("styles"), styles}};
    send(typeTitle, NSObject_LTJson::lt_toJsonString(record));
}

void StockSettingWindow1::send(const QString& title, const QString& optData)
{
    // The marker follows the user who sent, also when the reply comes after a logout.
    const QString marker = userTypeKey(title);
    // The callback captures the marker string and not the window, so it can run after the window
    // is deleted. A 0 makes the next successful fetch of this title resend the local settings.
    RequestCenter::reqUserSaveSettingWithKey(title, optData, [marker](const LTResponse& r) {
        NSUserDefaults_LT::lt_setObj(r.success() ? QStringLiteral("1") : QStringLiteral("0"), marker);
        if (r.success()) qInfo().noquote() << "indicator settings: saved on the server";
    });
}

std::optional<QColor> StockSettingWindow1::colorFromText(const QString& text)
{
    QString hex = text;
    hex.remove(u'#');
    // Six digits are red, green and blue and get full opacity; eight have alpha first. FF0000 and
    // FFFF0000 are the same red, and 80FF0000 is that red with alpha 128. Other lengths or non-hex
    // text give no colour.
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    bool ok = false;
    const quint32 v = hex.toUInt(&ok, 16);
    if (!ok) return std::nullopt;
    if (hex.size() == 6) return QColor::fromRgb(QRgb(0xFF000000u | v));
    return QColor::fromRgba(QRgb(v));
}

QString StockSettingWindow1::colorHex(const QColor& color)
{
    const QColor rgb = color.toRgb();
    // The factor lies just under 256, so a full component gives 255 and not 256, and 0.5 gives
    // 127. Eight-bit components come back unchanged: 128 / 255 gives about 128.5, cut to 128.
    // Alpha is not part of the text.
    auto part = [](float c) { return int(std::floor(double(std::clamp(c, 0.0f, 1.0f)) * 255.99998474121094)); };
    return QStringLiteral("%1%2%3")
        .arg(part(rgb.redF()), 2, 16, QLatin1Char('0'))
        .arg(part(rgb.greenF()), 2, 16, QLatin1Char('0'))
        .arg(part(rgb.blueF()), 2, 16, QLatin1Char('0'));
}

// Looks at the first character after an optional sign and leading zeros: true, Yes, 1 and +01 are
// true, while 0, -0, false, no and an empty text are false. 0.5 is false too, as the point follows
// the zero.
bool StockSettingWindow1::boolFromText(const QString& text)
{
    const QString t = text.trimmed();
    int i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
    while (i < t.size() && t[i] == u'0') ++i;
    if (i >= t.size()) return false;
    const QChar c = t[i];
    return c == u'y' || c == u'Y' || c == u't' || c == u'T' || (c >= u'1' && c <= u'9');
}
