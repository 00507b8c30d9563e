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

#include <QMouseEvent>

#include <algorithm>

namespace {

const char* const kTitles[3][4] = {{"LSK_2_208", "LSK_3_39", "LSK_2_209", "LSK_2_210"},
                                   {"LSK_3_39", "LSK_2_203", "LSK_3_4", "LSK_3_5"},
                                   {"LSK_3_39", "LSK_2_222", "LSK_3_4", "LSK_3_5"}};

QString withoutMinus(QString text) { return text.remove(u'-'); }

} // namespace

RVCell_AI::RVCell_AI(const QRectF& frame, QWidget* parent) : RecommendRow(frame, parent, QStringLiteral("RVCell_AI"))
{
    makeLabels(labs);
}

void RVCell_AI::configLayout()
{
    const double w = width();
    NSView_SaveImg::setFrame(box, QRectF(0, 0, w, vh));
    double widths[] = {w * 0.22, w * 0.22, w * 0.22, w * 0.28};
    // Below about 500 points the shares and gaps add up to more than the row: the last cell ends at
    // the row's edge, so a long movement name wraps in it instead of running out of sight.
    widths[3] = std::clamp(w - (cvx + widths[0] + widths[1] + widths[2] + 3 * mar), 0.0, widths[3]);
    double x = cvx;
    const bool badge = m_typ == 4 && m_lab4 && m_lab4->isVisibleTo(this);
    for (int i = 0; i < 4; ++i) {
        if (i == 1 && badge) NSView_SaveImg::setFrame(labs[i], QRectF(x, vh / 2 - 8 - 7, widths[i], 14));
        else NSView_SaveImg::setFrame(labs[i], QRectF(x, 0, widths[i], vh));
        if (i == 1 && m_lab4) m_lab4->setFrame(QRectF(x, vh / 2 + 7 - 6, m_badgeW, 12));
        x += widths[i] + mar;
    }
}

void RVCell_AI::confitTextTip()
{
    const int row = m_typ == 0 ? 0 : (m_typ == 3 ? 2 : 1);
    for (int i = 0; i < 4; ++i) labs[i]->setText(WQLanguage::ltLocalizedStr(QLatin1String(kTitles[row][i])));
}

void RVCell_AI::bindData(const std::any& data)
{
    configTextColor();
    const auto& theme = DayNightThemeManager::sharedData();
    if (m_typ == 0) {
        if (const auto* yd = std::any_cast<YDMO::Ptr>(&data); yd && *yd) {
            m_ydmo = *yd;
            labs[0]->setText(m_ydmo->changeTime_fmt());
            labs[1]->setText(m_ydmo->productCode);
            labs[2]->setText(m_ydmo->changeValue);
            labs[3]->setText(m_ydmo->changeName);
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
    checkShowBgColor();
}

void RVCell_AI::configUpDownToltipBtn()
{
    if (m_typ != 4 || !m_mo) {
        if (m_lab4) m_lab4->hide();
        configLayout();
        return;
    }
    if (!m_lab4) {
        m_lab4 = TolTipButton::lt_btnWithTarget(this, [](QWidget*) {});
        m_lab4->setParent(box);
        m_lab4->setFont(NSFont_LT::lt_autoFont(12));
        m_lab4->showTolBg = false;
        m_lab4->setImagePosition(LTPushButton::ImageLeft);
    }
    const auto& theme = DayNightThemeManager::sharedData();
    const QString days = m_mo->upsDownsDay;
    const QString text = QStringLiteral(" ") + withoutMinus(WQLanguage::localizedStr(QStringLiteral("LSK_2_219"), {days}));
    m_badgeW = NSString_LTABStr::lt_boundingW(text, 75, m_lab4->font()) + 21;
    m_lab4->setTitle(text);
    const bool up = m_mo->days() > 0;
    const QColor c = up ? theme.Green_Title() : theme.Red_Title();
    m_lab4->setImage(NSImage_LT::lt_changeColor(Resources::image(up ? QStringLiteral("DL_Up") : QStringLiteral("DL_Down")), c));
    NSButton_LTInit::lt_setTitleColor(m_lab4, c);
    NSView_SaveImg::setLt_bgColor(m_lab4, up ? theme.Green_TitleAlpha(0.1) : theme.Red_TitleAlpha(0.1));
    m_lab4->setTolTip(withoutMinus(WQLanguage::localizedStr(up ? QStringLiteral("LSK_2_220") : QStringLiteral("LSK_2_221"), {days})));
    m_lab4->setProperty("badgeImage", up ? QStringLiteral("DL_Up") : QStringLiteral("DL_Down"));
    m_lab4->show();
    configLayout();
}

QString RVCell_AI::get_CurCode() const
{
    if (m_typ == 0) return m_ydmo ? m_ydmo->productCode : QString();
    return m_mo ? m_mo->contract : QString();
}

QString RVCell_AI::get_CurKey() const { return m_typ == 0 ? get_CurIdx() : (m_mo ? m_mo->contract : QString()); }

bool RVCell_AI::isSelCode() const
{
    const QString key = get_CurKey();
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
    if (!m_tipCell) checkShowBgColor();
}

void RVCell_AI::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (m_tipCell || isSelCode()) return;
    const QString key = get_CurKey();
    if (key.isEmpty()) return;
    LTPublicData::sharedData().setCode(key, qint64(m_typ));
    checkShowBgColor();
    NotificationCenter::defaultCenter().post(NFCK_CL_ReloadTableRight);
}

void RVCell_AI::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (m_tipCell) return;
    const QString code = get_CurCode();
    if (!code.isEmpty()) NotificationCenter::defaultCenter().post(NFCK_CL_SelCode, code);
}
