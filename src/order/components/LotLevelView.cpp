/*
 * Runs one order row that is either an editable lot amount (m_vType 0) or a leverage picker
 * (m_vType 1), both with a drop-down list built on first need. New lists and selections reach the
 * display through configDetailsInfo, except that a lot already in the field is kept. Typed lots
 * are cut while typing and held to the bounds when editing ends. A picked lot applies at once,
 * while a picked leverage is sent to the server and shown after it is accepted. The mode, the
 * voucher flag and the product must be set before setList, which reads them to set up the list.
 */
#include "order/components/LotLevelView.h"
#include "foundation/Shorthands.h"

#include "order/components/ChooseLotTypeView.h"
#include "order/components/LotRowParts.h"
#include "order/components/PrintfText.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSDictionary_SafeObject.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Validation.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/ProductInfoMO.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/WindowCenter.h"
#include "ui/TolTipButton.h"
#include "ui/WQLabel.h"
#include "ui/WQTextField.h"

#include <QApplication>

namespace {


QString leverText(const QString& lever) { return QStringLiteral("1 : %1").arg(lever); }

// "%.2f" of a bound, then at most four decimals without trailing zeros.
QString boundText(double bound)
{
    return NSString_LTABStr::doubleStringNullZero(PrintfText::number("%.2f", bound));
}

// Tracking ids by the row's type: click is sent when the value field is tapped, and one of the two
// note ids when the pointer enters the note button.
struct Ids { uint type; const char* click; const char* lotNote; const char* leverNote; };
constexpr Ids kIds[] = {{0, "2_12_4", "2_12_2", "2_12_5"}, {3, "2_14_4", "2_14_2", "2_14_5"}, {6, "11_9_3", "11_9_9", "11_9_10"},
                        {17, "2_13_4", "2_13_2", "2_13_5"}, {18, "2_15_4", "2_15_2", "2_15_5"}};
const Ids* idsOf(uint type)
{
    for (const Ids& i : kIds)
        if (i.type == type) return &i;
    // A type outside the table gives null, and the callers then send no tracking event.
    return nullptr;
}

} // namespace

LotLevelView::LotLevelView(const QRectF& frame, QWidget* parent) : LotRowBase(frame, parent)
{
    const double w = width();
    leftLab = new WQLabel(QRectF(0, 0, 0.8 * w, 24), this);
    leftLab->setFont(NSFont_LT::lt_autoFont(16));
    leftLab->adjustsFontSizeToFitWidth = true;
    leftLab->setMaxFS(12);
    makeNote(QRectF(0, 6, 12, 12));
    noteBtn->enterBlock = [this](bool entered, const QMouseEvent&) {
        if (!entered) return;
        // m_vType is read when the pointer enters, so a mode set after construction still picks
        // the right id.
        if (const Ids* ids = idsOf(type)) TrackManager::track(QString::fromLatin1(m_vType == 1 ? ids->leverNote : ids->lotNote));
    };
    rightLab = makeTitleRightAndBox();
    // The field and the label share the box's inner width 70 to 30: for w = 236 the field takes
    // 140 from x = 12 and the label 60 from x = 152.
    details_leftLab = new WQTextField(QRectF(12, 0, 0.7 * (w - 36), 24), rightView);
    details_leftLab->setFrame(false);
    details_leftLab->setFont(NSFont_LT::lt_autoBoldFontSize(16));
    details_leftLab->tapTxfAction = [this](WQTextField*) { tapTxf(); };
    // textEdited fires for typing and not for setText, so the handler can rewrite the field
    // without calling itself again.
    connect(details_leftLab, &QLineEdit::textEdited, this, [this] { controlTextDidChange(); });
    // editingFinished comes on Return and on loss of focus, so the end handler can run more than
    // once for one entry and must give the same result each time.
    connect(details_leftLab, &QLineEdit::editingFinished, this, [this] { controlTextDidEndEditing(); });
    details_rightLab = new WQLabel(QRectF(12 + 0.7 * (w - 36), 0, 0.3 * (w - 36), 24), rightView);
    details_rightLab->setFont(NSFont_LT::lt_autoBoldFontSize(16));
    details_rightLab->setTextAlignment(1);
    details_rightLab->setTarget(this);
    details_rightLab->setAction([this](QWidget*) { moreAction(); });
    makeMoreBtn();
    moreBtn->setGeometry(int(w - 15), 6, 12, 12);
    moreBtn->hide();

    finishTwoLineRow();
}

void LotLevelView::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    placeBoxBelowTitle();
}

ChooseLotTypeView* LotLevelView::chooseView()
{
    if (!m_chooseView) {
        // The row may not be in a window yet, hence the null check. The height chosen here is a
        // starting size, since layoutList sets another when the list opens.
        const bool key = window() && window()->isActiveWindow();
        m_chooseView = LotRow::makeChooser(this, rightView, key ? 129 : 102, [this] { chooseSelectAction(); });
    }
    return m_chooseView;
}

void LotLevelView::setVType(uint vType)
{
    m_vType = vType;
    // In leverage mode the clickable label, created after the field and so stacked above it,
    // covers the box's inner width: a click there opens the list instead of putting a cursor in
    // the field.
    if (vType == 1) details_rightLab->setGeometry(12, 0, width() - 36, rightView->height());
}

void LotLevelView::setLeftTitle(const QString& title) { setTitleBeside(title, rightLab); }

void LotLevelView::setLeftDetailsTitle(const QString& text)
{
    m_leftDetailsTitle = text;
    details_leftLab->setText(text);
}

void LotLevelView::setRightDetailsTitle(const QString& text)
{
    m_rightDetailsTitle = text;
    details_rightLab->setText(text);
}

// Stores the record without redrawing; the leverage text follows at the next configDetailsInfo. A
// fresh record with the same code leaves a pending leverage reply valid.
void LotLevelView::setPmo(const std::shared_ptr<ProductInfoMO>& pmo)
{
    // A leverage reply for the product shown before must not rewrite the row.
    if (!m_pmo || !pmo || m_pmo->code != pmo->code) m_leverReply.invalidate();
    m_pmo = pmo;
}

void LotLevelView::setList(const QVariantList& list)
{
    m_list = list;
    ChooseLotTypeView* c = chooseView();
    c->needLot = m_vType == 0;
    if (m_vType == 1) {
        c->isQuan = m_isQuan;
        c->limitIdx = m_pmo ? m_pmo->defaultCreditLeverIdx() : 0;
    }
    // A lot already in the field survives a new list: with "0.35" entered, just the choices are
    // replaced. An empty field goes on to configDetailsInfo, which fills it from the selected
    // entry.
    if (m_vType == 0 && !details_leftLab->text().isEmpty()) {
        c->setList(m_list);
        return;
    }
    configDetailsInfo();
}

void LotLevelView::setSelectIdx(qint64 idx)
{
    m_selectIdx = idx;
    configDetailsInfo();
}

void LotLevelView::configDetailsInfo()
{
    // With nothing to show and no list built yet, return before chooseView() would create one.
    if (m_list.isEmpty() && !m_chooseView) return;
    if (m_vType == 1) {
        if (m_pmo) {
            const QString lever = m_isQuan ? m_pmo->creditLever() : m_pmo->lever;
            details_leftLab->setText(leverText(lever));
            // The product's record decides the selected leverage, so an index given to
            // setSelectIdx is replaced here while a product is set.
            m_selectIdx = m_pmo->curLeverWithIdx(lever);
        }
    } else if (m_isNoDeal) {
        details_leftLab->setText(QString());
    } else if (m_selectIdx >= 0 && m_selectIdx < m_list.size()) {
        details_leftLab->setText(NSDictionary_SafeObject::stringFoKey(m_list.at(m_selectIdx).toMap(), QStringLiteral("DKStr_Left")));
    }
    chooseView()->setList(m_list);
    moreBtn->setVisible(m_list.size() >= 2);
}

void LotLevelView::setIsQuan(bool isQuan)
{
    // This compares with the old flag, so it has to run before m_isQuan is overwritten; setting
    // the same value again shows no tip.
    if (m_vType == 1 && isQuan != m_isQuan && m_pmo) {
        const QString lever = isQuan ? m_pmo->creditLever() : m_pmo->lever;
        NSView_SaveImg::lt_showTips(LTPublicData::sharedData().frontWinContinerView(),
                                    WQLanguage::localizedStr(isQuan ? QStringLiteral("LSK_3_260") : QStringLiteral("LSK_3_259"),
                                                             {leverText(lever)}));
    }
    m_isQuan = isQuan;
    if (m_pmo) m_selectIdx = m_pmo->curLeverWithIdx(isQuan ? m_pmo->creditLever() : m_pmo->lever);
}

// Turning this on empties the row, closes the list and blocks typing. Turning it off just enables
// the field again; because the field is empty, the next setList fills it.
void LotLevelView::setIsNoDeal(bool isNoDeal)
{
    m_isNoDeal = isNoDeal;
    if (isNoDeal) {
        details_leftLab->setText(QString());
        rightLab->setText(QString());
        hideChooseAction();
    }
    details_leftLab->setEnabled(!isNoDeal);
}

void LotLevelView::controlTextDidChange()
{
    if (m_vType != 0) return;
    const QString cut = NSString_LTABStr::onlyFloatStringWithLength(details_leftLab->text(), 2);
    if (cut != details_leftLab->text()) details_leftLab->setText(cut);
    // The host hears of the cut text on each edit, before any check against the bounds; that waits
    // until editing ends.
    if (editTxfAction) editTxfAction(cut);
}

void LotLevelView::controlTextDidEndEditing()
{
    // Width 0 takes away the blue border that tapTxf drew, in either mode.
    NSView_SaveImg::lt_layerRadius(rightView, 3, theme().Blue_Title(), 0);
    if (m_vType != 0) return;
    const QString text = details_leftLab->text();
    // Text that is no number, such as an empty field, stays as it is and neither callback runs.
    if (!NSString_LTABStr::is_floatNumber(text)) return;
    // Value and bounds are single-precision lots, as the hosts hand them over.
    const float v = float(NSString_LTABStr::lt_doubleValue(text));
    // Both sides are narrowed to float so that equal lots compare equal: a bound of 0.1 stored as
    // a float widens to about 0.1000000015, and as a double the typed 0.1 would fall below it.
    if (v < float(minValue)) {
        details_leftLab->setText(boundText(minValue));
        if (editTxfAction) editTxfAction(details_leftLab->text());
    } else if (v > float(maxValue)) {
        // With a maximum of 20, an entry of 25 becomes 20. setText sends no textEdited, so
        // editTxfAction is called by hand; endTxfAction is kept for entries already within the
        // bounds.
        details_leftLab->setText(boundText(maxValue));
        if (editTxfAction) editTxfAction(details_leftLab->text());
    } else if (endTxfAction) {
        endTxfAction(text);
    }
}

void LotLevelView::tapTxf()
{
    // A click on the value while the list is open closes the list, as a combo box's field does.
    if (m_chooseView && !m_chooseView->isHidden()) hideChooseAction();
    NSView_SaveImg::lt_layerRadius(rightView, 3, theme().Blue_Title(), 1);
    if (const Ids* ids = idsOf(type)) TrackManager::track(QString::fromLatin1(ids->click));
}

void LotLevelView::layoutList(double h)
{
    ChooseLotTypeView* c = chooseView();
    // The position is in the coordinates of the row's parent: a row at y = 100 with its box at 30
    // and 24 high puts the list's top at 157.
    c->setGeometry(x() + rightView->x(), y() + rightView->y() + rightView->height() + 3, rightView->width(), int(h));
    c->configTableFrame();
}

// Toggles the list: a second call closes it.
void LotLevelView::moreAction()
{
    if (type == 8) return;
    // Dropping the focus ends a running edit first, so the typed lot is checked and reported
    // before the list opens.
    details_leftLab->clearFocus();
    if (m_list.size() < 2) return;
    ChooseLotTypeView* c = chooseView();
    // Resets the list to the row's own selection, so a leverage pick the server refused is not
    // still marked at the next opening.
    c->setSelectIdx(m_selectIdx);
    c->setVisible(c->isHidden());
    // This follows the change of visibility, so the arrow is reset for the list's new state.
    resetArrow();
    c->raise();
    // Three voucher leverages give 42 * 3 + 9 + 18 = 153; three lots give 135.
    const double h = 42.0 * double(m_list.size()) + 9 + ((m_vType == 1 && m_isQuan) ? 18 : 0);
    layoutList(h);
    if (!c->isHidden() && showChooseAction) showChooseAction();
}

// A lot pick is taken over locally and then reported. A leverage pick leaves m_selectIdx alone, so
// the row shows the old leverage until the server agrees.
void LotLevelView::chooseSelectAction()
{
    if (!m_chooseView) return;
    if (m_vType == 0) {
        setSelectIdx(m_chooseView->selectIdx());
        if (chooseIdxAction) chooseIdxAction();
        return;
    }
    if (m_pmo) reqUpdateLeverWithIdx(m_chooseView->selectIdx());
}

void LotLevelView::reqUpdateLeverWithIdx(qint64 idx)
{
    if (!m_pmo) return;
    const QString lever = m_pmo->leverWithIdx(idx);
    if (lever.isEmpty()) return;
    BusyGuard::Token token = m_leverGuard.begin();
    if (!token) return;  // one change at a time
    // setPmo invalidates this ticket when the product changes, which is how the reply learns that
    // the row has moved on.
    const ReplyGuard::Ticket ticket = m_leverReply.next(this);
    // The overlay may be destroyed before the reply arrives; QPointer then reads as null and the
    // hide is skipped.
    QPointer<QWidget> overlay = LTPublicData::sharedData().frontWinContinerView();
    if (overlay) NSView_SaveImg::showLoadingView(overlay);
    // The record and the flag are held as they were when asked, because the members may have
    // changed by the time the reply comes.
    const std::shared_ptr<ProductInfoMO> pmo = m_pmo;
    const bool isQuan = m_isQuan;
    RequestCenter::reqUpdateLever(lever, pmo->code, isQuan,
                                  [this, token, ticket, overlay, pmo, idx, isQuan](const LTResponse& r) mutable {
        // The guard is released before the early returns below, otherwise a failed or outdated
        // reply would block later changes.
        token.finish();
        if (overlay) NSView_SaveImg::hideLoadingView(overlay);
        // Success alone is not enough: the data must be a boolean true, and any other type counts
        // as a refusal.
        const bool accepted = r.success() && r.data().typeId() == QMetaType::Bool && r.data().toBool();
        if (accepted) {
            // The server holds the new leverage whatever the row shows now: the record it was asked
            // for takes it and every form of that product hears of it.
            pmo->saveLeverWithIdx(idx, isQuan);
            NotificationCenter::defaultCenter().post(NFCK_UpdateLever, QVariant::fromValue(pmo));
        }
        // A row that went on to another product is left as it is.
        if (!ticket.current()) return;
        // Both failure paths return before m_selectIdx and the text are touched, so the row keeps
        // the leverage it had.
        if (!r.success()) {
            WindowCenter::errorReqWindow(r, QStringLiteral(""));
            return;
        }
        if (!accepted) {
            if (overlay) NSView_SaveImg::lt_showTips(overlay, WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_258")));
            return;
        }
        m_selectIdx = idx;
        details_leftLab->setText(leverText(isQuan ? pmo->creditLever() : pmo->lever));
        if (chooseIdxAction) chooseIdxAction();
    });
}

void LotLevelView::hideChooseAction()
{
    if (m_chooseView) m_chooseView->hide();
    resetArrow();
}

// window() is the top-level widget at the time of the call, so this has to run again after the row
// moves to another window.
void LotLevelView::reloadWindowView() { noteBtn->windowView = window(); }

void LotLevelView::configLeftAndIcon()
{
    leftLab->setTextColor(theme().Medium_Title());
    LotRow::paintNote(noteBtn, theme().Medium_Title());
}

void LotLevelView::changeThemeColor()
{
    NSView_SaveImg::lt_layerRadius(rightView, 2, theme().Line_BG());
    // A list not built yet needs nothing here, since its constructor takes the colours of the
    // current theme.
    if (m_chooseView) m_chooseView->changeThemeColor();
    configLeftAndIcon();
    rightLab->setTextColor(theme().Dark_Title4());
    details_leftLab->setTextColor(theme().Dark_Title());
    details_rightLab->setTextColor(theme().Dark_Title());
    resetArrow();
}
