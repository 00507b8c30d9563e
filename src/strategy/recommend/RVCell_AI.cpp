/*
 * Shows one row of an AI list in four columns whose meaning depends on the list type: type 0 takes
 * YDMO records, the others RRVMO records. bindData() stores the record and writes the texts;
 * configUpDownToltipBtn() then uses that record to add a badge on type 4. Both end in
 * configLayout(), which fits the columns to the widest texts known. Selection is not held in the
 * row but in LTPublicData under the list type, and notifications tell the other views about
 * clicks.
 */
#include "strategy/recommend/RVCell_AI.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSImage_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Strategy.h"
#include "platform/Resources.h"
#include "ui/LTSubBase.h"
#include "ui/NSButton_LTInit.h"
#include "ui/TolTipButton.h"
#include "ui/WQLabel2.h"

#include <QFontMetricsF>
#include <QMouseEvent>

#include <algorithm>

namespace {

// "LSK_3_5" reads Sell and "LSK_3_4" Buy: each title stands over its own price, the bid then the ask.
const char* const kTitles[3][4] = {{"LSK_2_208", "LSK_3_39", "LSK_2_209", "LSK_2_210"},
                                   {"LSK_3_39", "LSK_2_203", "LSK_3_5", "LSK_3_4"},
                                   {"LSK_3_39", "LSK_2_222", "LSK_3_5", "LSK_3_4"}};

// Removes every minus, not just a leading one, because arrow and colour show the direction: "-3"
// reads "3".
QString withoutMinus(QString text) { return text.remove(u'-'); }

// Picks the line of kTitles: type 0 the first, type 3 the last, and any other type the middle one.
int titleRow(quint64 typ) { return typ == 0 ? 0 : (typ == 3 ? 2 : 1); }

} // namespace

RVCell_AI::RVCell_AI(const QRectF& frame, QWidget* parent) : RecommendRow(frame, parent, QStringLiteral("RVCell_AI"))
{
    makeLabels(labs);
}

RVCell_AI::ColumnTexts RVCell_AI::titleTexts(quint64 typ)
{
    ColumnTexts t;
    for (int i = 0; i < 4; ++i) t[i] = WQLanguage::ltLocalizedStr(QLatin1String(kTitles[titleRow(typ)][i]));
    return t;
}

// Gives the texts bindData() would show for a record, without needing a row, so column widths can
// be measured over a list. The two must be changed together. A null record or one of the wrong
// type gives four empty texts.
RVCell_AI::ColumnTexts RVCell_AI::shownTexts(quint64 typ, const std::any& record)
{
    if (typ == 0) {
        const auto* yd = std::any_cast<YDMO::Ptr>(&record);
        if (!yd || !*yd) return {};
        return {(*yd)->changeTime_fmt(), (*yd)->productCode, (*yd)->changeValue, (*yd)->changeName};
    }
    const auto* ai = std::any_cast<RRVMO::Ptr>(&record);
    if (!ai || !*ai) return {};
    const RRVMO& mo = **ai;
    const QString second = typ == 3 ? mo.tradingVolume : (mo.rising() ? QStringLiteral("+") + mo.mp : mo.mp);
    return {mo.name, second, mo.sell, mo.buy};
}

void RVCell_AI::setColumnTexts(const ColumnTexts& widest)
{
    // Unchanged widths need no new layout, so handing the same texts to a row again costs only the
    // comparison.
    if (widest == m_widest) return;
    m_widest = widest;
    configLayout();
}

void RVCell_AI::configLayout()
{
    const double w = width();
    NSView_SaveImg::setFrame(box, QRectF(0, 0, w, vh));
    // In a row 600 wide these are 132, 132, 132 and 168, which leaves 36 for the inset and the
    // three gaps.
    double usual[] = {w * 0.22, w * 0.22, w * 0.22, w * 0.28};
    // Below about 500 points the shares and gaps add up to more than the row: the last cell ends at
    // the row's edge.
    usual[3] = std::clamp(w - (cvx + usual[0] + usual[1] + usual[2] + 3 * mar), 0.0, usual[3]);
    // A row told nothing of its list fits at least the titles and its own texts.
    ColumnTexts widest = m_widest;
    if (std::all_of(widest.begin(), widest.end(), [](const QString& t) { return t.isEmpty(); })) {
        const QFontMetricsF fm(NSFont_LT::lt_autoFont(16));
        const ColumnTexts titles = titleTexts(m_typ);
        for (int i = 0; i < 4; ++i) {
            // A title row's labels already hold the titles, so only data rows add texts of their
            // own.
            const QString own = m_tipCell ? QString() : labs[i]->text();
            widest[i] = fm.horizontalAdvance(own) > fm.horizontalAdvance(titles[i]) ? own : titles[i];
        }
    }
    const ColumnPlan plan = planColumns(w, widest, usual, cvx, mar, -1);
    m_font = plan.font;
    double x = plan.inset;
    // isVisibleTo() asks whether the badge would show along with the row, so the answer is right
    // even while the row itself is not on screen.
    const bool badge = m_typ == 4 && m_lab4 && m_lab4->isVisibleTo(this);
    for (int i = 0; i < 4; ++i) {
        const double labW = std::max(0.0, plan.widths[size_t(i)]);
        // With a badge the second column becomes two lines. At a row height of 40 the text takes 5
        // to 19 and the badge 21 to 33.
        if (i == 1 && badge) NSView_SaveImg::setFrame(labs[i], QRectF(x, vh / 2 - 8 - 7, labW, 14));
        else NSView_SaveImg::setFrame(labs[i], QRectF(x, 0, labW, vh));
        // The badge may use half of the gap after its column, and the other half stays free.
        if (i == 1 && m_lab4) m_lab4->setFrame(QRectF(x, vh / 2 + 7 - 6, badgeWidthWithin(labW + plan.gap / 2), 12));
        fitLabel(labs[i], m_font);
        x += labW + plan.gap;
    }
}

double RVCell_AI::badgeWidthWithin(double room)
{
    // The badge keeps clear of the next column: where its title would pass it, the title is set
    // smaller, and cut (its tooltip says it all) where even that is too wide.
    const QString title = m_lab4->title();
    // 21 of the badge's width is not available to the title: a room of 60 leaves 39 for the text,
    // and a text of 35 then makes a badge of 56.
    const QFont font = NSFont_LT::steppedToFit(NSFont_LT::lt_autoFont(12), title, room - 21);
    if (font != m_lab4->font()) m_lab4->setFont(font);
    return std::min(NSString_LTABStr::lt_boundingW(title, 75, font) + 21, std::max(0.0, room));
}

void RVCell_AI::confitTextTip()
{
    const ColumnTexts titles = titleTexts(m_typ);
    for (int i = 0; i < 4; ++i) labs[i]->setText(titles[i]);
    configLayout();
}

void RVCell_AI::bindData(const std::any& data)
{
    // Goes first so that the colours set below for single columns are not overwritten.
    configTextColor();
    const auto& theme = DayNightThemeManager::sharedData();
    if (m_typ == 0) {
        // A record that does not fit the type changes neither the texts nor the stored record,
        // though layout and background are still refreshed below.
        if (const auto* yd = std::any_cast<YDMO::Ptr>(&data); yd && *yd) {
            m_ydmo = *yd;
            labs[0]->setText(m_ydmo->changeTime_fmt());
            labs[1]->setText(m_ydmo->productCode);
            labs[2]->setText(m_ydmo->changeValue);
            labs[3]->setText(m_ydmo->changeName);
            // The direction is read from the text itself: any minus in it means red.
            labs[2]->setTextColor(m_ydmo->changeValue.contains(u'-') ? theme.Red_Title() : theme.Green_Title());
        }
    } else if (const auto* ai = std::any_cast<RRVMO::Ptr>(&data); ai && *ai) {
        m_mo = *ai;
        const bool up = m_mo->rising();
        const QColor c = up ? theme.Green_Title() : theme.Red_Title();
        labs[0]->setText(m_mo->name);
        if (m_typ == 3) {
            labs[1]->setText(m_mo->tradingVolume);
            labs[1]->setTextColor(theme.Blue_Title());
        } else {
            labs[1]->setText(up ? QStringLiteral("+") + m_mo->mp : m_mo->mp);
            labs[1]->setTextColor(c);
        }
        labs[2]->setText(m_mo->sell);
        labs[3]->setText(m_mo->buy);
        labs[2]->setTextColor(c);
        labs[3]->setTextColor(c);
    }
    configLayout();
    checkShowBgColor();
}

void RVCell_AI::configUpDownToltipBtn()
{
    if (m_typ != 4 || !m_mo) {
        if (m_lab4) m_lab4->hide();
        // The second label gets the full row height back once the badge is hidden.
        configLayout();
        return;
    }
    // Created on first need and kept afterwards, so a row that never shows type 4 has no badge.
    if (!m_lab4) {
        m_lab4 = TolTipButton::lt_btnWithTarget(this, [](QWidget*) {});
        m_lab4->setParent(box);
        m_lab4->setFont(NSFont_LT::lt_autoFont(12));
        m_lab4->showTolBg = false;
        m_lab4->setImagePosition(LTPushButton::ImageLeft);
        m_lab4->setLineBreakMode(LTPushButton::LineBreakTruncatingTail);
    }
    const auto& theme = DayNightThemeManager::sharedData();
    // The minus goes before the count picks its text, so a fall of one day reads in the singular too.
    const QString days = withoutMinus(m_mo->upsDownsDay);
    const QString text = QStringLiteral(" ") + withoutMinus(WQLanguage::localizedCount(QStringLiteral("LSK_2_219"), days));
    m_lab4->setTitle(text);
    // Zero and a text that is not a whole number count as down, since days() gives 0 for both.
    const bool up = m_mo->days() > 0;
    const QColor c = up ? theme.Green_Title() : theme.Red_Title();
    m_lab4->setImage(NSImage_LT::lt_changeColor(Resources::image(up ? QStringLiteral("DL_Up") : QStringLiteral("DL_Down")), c));
    NSButton_LTInit::lt_setTitleColor(m_lab4, c);
    NSView_SaveImg::setLt_bgColor(m_lab4, up ? theme.Green_TitleAlpha(0.1) : theme.Red_TitleAlpha(0.1));
    m_lab4->setTolTip(withoutMinus(WQLanguage::localizedCount(up ? QStringLiteral("LSK_2_220") : QStringLiteral("LSK_2_221"), days)));
    m_lab4->setProperty("badgeImage", up ? QStringLiteral("DL_Up") : QStringLiteral("DL_Down"));
    // Must come before configLayout(), which makes room only for a badge that is not hidden.
    m_lab4->show();
    configLayout();
}

QString RVCell_AI::get_CurCode() const
{
    if (m_typ == 0) return m_ydmo ? m_ydmo->productCode : QString();
    return m_mo ? m_mo->contract : QString();
}

// Identifies the row for selection. In type 0 this is get_CurIdx() and not the product code, so it
// differs from get_CurCode(), which names the product for a double click.
QString RVCell_AI::get_CurKey() const { return m_typ == 0 ? get_CurIdx() : (m_mo ? m_mo->contract : QString()); }

bool RVCell_AI::isSelCode() const
{
    const QString key = get_CurKey();
    // The empty test keeps a row without a record from matching an empty stored code.
    return !key.isEmpty() && key == LTPublicData::sharedData().getCodeWithAIType(qint64(m_typ));
}

void RVCell_AI::checkShowBgColor() { setBoxColor(isSelCode() ? selBgColor() : norBgColor()); }

void RVCell_AI::enterEvent(QEnterEvent* event)
{
    RecommendRow::enterEvent(event);
    if (!m_tipCell) setBoxColor(enterBgColor());
}

void RVCell_AI::leaveEvent(QEvent* event)
{
    RecommendRow::leaveEvent(event);
    // The selection is looked up again, so a row that was clicked while hovered gets the selected
    // colour and not the normal one.
    if (!m_tipCell) checkShowBgColor();
}

void RVCell_AI::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // A click on the selected row posts nothing, so the right table is not reloaded for the same
    // key.
    if (m_tipCell || isSelCode()) return;
    const QString key = get_CurKey();
    if (key.isEmpty()) return;
    // The key is stored first because both the background check and whoever handles the
    // notification may read it from there.
    LTPublicData::sharedData().setCode(key, qint64(m_typ));
    checkShowBgColor();
    NotificationCenter::defaultCenter().post(NFCK_CL_ReloadTableRight);
}

void RVCell_AI::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt delivers a normal press before the double click, so the row has already been through
    // mousePressEvent() when its code is posted.
    event->accept();
    if (m_tipCell) return;
    const QString code = get_CurCode();
    if (!code.isEmpty()) NotificationCenter::defaultCenter().post(NFCK_CL_SelCode, code);
}
