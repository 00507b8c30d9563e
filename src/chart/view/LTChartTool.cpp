#include "chart/view/LTChartTool.h"

#include "chart/kline/LTStockMO.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "chart/view/KLineMenu.h"
#include "model/LTPublicData.h"
#include "platform/Resources.h"
#include "shell/WindowCenter.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
DayNightThemeManager& theme() { return DayNightThemeManager::sharedData(); }
QString lsk(const char* key) { return WQLanguage::ltLocalizedStr(QString::fromLatin1(key)); }
QString themed(const char* name) { return (theme().isDay() ? QString() : QStringLiteral("B_")) + QString::fromLatin1(name); }
} // namespace

LTChartTool::LTChartTool(QWidget* parent) : LTChartBaseView(parent)
{
    resize(0, int(kHeight));
    changeLanguage();
    QPointer<LTChartTool> self(this);
    m_settingWindow = WindowCenter::newStockSettingWindow(
        [self] {
            if (self && self->updateBlock) self->updateBlock();
        },
        [self] {
            if (!self) return;
            self->m_setSelected = false;
            self->update();
        });
    if (m_settingWindow) m_settingWindow->setParent(this, Qt::Window);
}

void LTChartTool::setCurType(int type)
{
    curType = type;
    if (m_settingWindow) WindowCenter::StockSettingWindow_setType(m_settingWindow, type);
}

void LTChartTool::showSettingWindow()
{
    m_setSelected = !m_setSelected;
    update();
    if (!m_settingWindow) return;
    if (m_setSelected) {
        WindowCenter::StockSettingWindow_setType(m_settingWindow, curType);
        WindowCenter::StockSettingWindow_show(m_settingWindow, true);
    } else {
        WindowCenter::StockSettingWindow_show(m_settingWindow, false);
    }
}

void LTChartTool::menu_showSettingWindow()
{
    m_setSelected = false;
    showSettingWindow();
}

void LTChartTool::configToolType(uint type)
{
    toolType = type;
    if (type == 0) {
        list = {QStringLiteral("MA"), QStringLiteral("EMA"), QStringLiteral("BOLL"), QStringLiteral("SAR"),
                lsk("LSK_2_142"), lsk("LSK_2_143"), lsk("LSK_2_229"), lsk("LSK_2_235")};
        tagDef = 100;
    } else {
        list = {QStringLiteral("MACD"), QStringLiteral("KDJ"), QStringLiteral("RSI"), QStringLiteral("ATR"), QStringLiteral("CCI"),
                QStringLiteral("BIAS"), QStringLiteral("WR"), lsk("LSK_2_239"), lsk("LSK_2_243"), lsk("LSK_2_244")};
        tagDef = 200;
    }
    m_menuFrame = QRectF(setBtnFrame().right() + 6, 0, type == 0 ? 45 : 47, kHeight);
    m_tipFrame = QRectF(m_menuFrame.right() + 6, 0, 225, kHeight);
    update();
}

void LTChartTool::configFrame(const QRectF& rect)
{
    NSView_SaveImg::setFrame(this, rect);
    m_tipFrame.setWidth(std::max(0.0, rect.width() - m_tipFrame.x() - 6));
    update();
}

void LTChartTool::configMenu(int i)
{
    if (i < 0 || i >= list.size()) return;
    curIdx = i;
    setCurType(i + tagDef);
    curKey = list.at(i);
    update();
    if (selBlock) selBlock(i);
}

void LTChartTool::setHideTip(bool hide)
{
    hideTip = hide;
    update();
}

void LTChartTool::configIndicatorsAbsWithMo(const std::shared_ptr<LTStockMO>& mo, int type)
{
    if (!mo) return;
    if (toolType == 0) m_tip = mo->mainTipText(type);
    else m_tip = mo->viceTipText(type).value_or(LTAttributedString());
    setHideTip(false);
}

void LTChartTool::setCloseViceAction(std::function<void(int)> action)
{
    m_closeViceAction = std::move(action);
    update();
}

void LTChartTool::closeAction()
{
    if (!m_closeViceAction) return;
    if (toolType == 1) m_closeViceAction(2);
    else if (toolType == 2) m_closeViceAction(3);
}

void LTChartTool::changeLanguage()
{
    m_setTip = lsk("LSK_5_43");
    setToolTip(QString());
    if (!list.isEmpty()) {
        configToolType(toolType);
        curKey = list.value(curIdx);
    }
    update();
}

void LTChartTool::changeThemeColor() { update(); }

void LTChartTool::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), theme().Light1_BG());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage setting = Resources::image(themed("P_Setting"), devicePixelRatioF());
    if (!setting.isNull()) p.drawImage(setBtnFrame(), setting);
    const QFont font = NSFont_LT::lt_autoFont(14);
    p.setFont(font);
    p.setPen(theme().Dark_Title2());
    const double tw = p.fontMetrics().horizontalAdvance(curKey);
    const double arrow = 10;
    const double tx = m_menuFrame.x() + std::max(0.0, (m_menuFrame.width() - tw - arrow) / 2);
    p.drawText(QRectF(tx, 0, tw + 1, kHeight), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, curKey);
    const QImage menu = Resources::image(themed("P_ShowMenu"), devicePixelRatioF());
    if (!menu.isNull()) p.drawImage(QRectF(tx + tw + 1, (kHeight - arrow) / 2, arrow, arrow), menu);
    if (!hideTip && m_tipFrame.width() > 0) {
        p.setFont(NSFont_LT::lt_autoFont(12));
        const QRectF tip = closeShown() ? m_tipFrame.adjusted(0, 0, -kHeight, 0) : m_tipFrame;
        if (m_tip.isEmpty()) {
            p.drawText(tip, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                       p.fontMetrics().elidedText(tipText, Qt::ElideRight, int(std::max(0.0, tip.width()))));
        } else {
            // Each line's label and value in its own colour, one run after the other, cut at the tip's end.
            p.save();
            p.setClipRect(tip);
            const QFont base = p.font();
            double x = tip.x();
            m_tip.enumerateRuns([&](const LTRange& range, const LTTextAttributes& a) {
                const QString text = m_tip.string().mid(range.location, range.length);
                p.setFont(a.font.value_or(base));
                p.setPen(a.foregroundColor.value_or(theme().Dark_Title2()));
                const double w = p.fontMetrics().horizontalAdvance(text);
                if (x < tip.right()) p.drawText(QRectF(x, 0, w + 1, kHeight), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, text);
                x += w;
            });
            p.restore();
        }
    }
    if (closeShown()) {
        const QImage close = Resources::image(themed("DL_Close2"), devicePixelRatioF());
        if (!close.isNull()) p.drawImage(closeBtnFrame().adjusted(2, 2, -2, -2), close);
    }
}

KLineMenu* LTChartTool::openMenu() const { return m_menu.data(); }

void LTChartTool::showMenu()
{
    QWidget* host = fromNewbie ? parentWidget() : LTPublicData::sharedData().keyWindow.data();
    if (!host) host = window();
    if (!host || host == this) return;
    if (m_menu) m_menu->show(false);
    const QPointF origin = mapTo(host, m_menuFrame.topLeft().toPoint());
    auto* menu = new KLineMenu(host);
    menu->setTyp(0);
    menu->setIdx(curIdx);
    menu->setMaxCount(menuMaxCount);
    menu->configCVRect(QRectF(origin.x() - 4, origin.y() + kHeight, m_menuFrame.width() + (toolType == 0 ? 17 : 19), 0));
    QStringList rows = list;
    menu->configDatas(QVariantList(rows.begin(), rows.end()));
    QPointer<LTChartTool> self(this);
    menu->selIdxBlock = [self](int index, const QVariant&) {
        if (self) self->configMenu(index);
    };
    menu->show(true);
    m_menu = menu;
}

void LTChartTool::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    if (m_menuFrame.contains(event->position())) return showMenu();
    if (setBtnFrame().contains(event->position())) return setAction();
    if (closeShown() && closeBtnFrame().contains(event->position())) closeAction();
}
