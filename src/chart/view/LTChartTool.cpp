/*
 * Draws a one-line strip with a settings icon, the chosen indicator's name as a drop-down, a
 * coloured caption and sometimes a close icon, and turns clicks on them into callbacks. The tool
 * type picks the list of names, and a chosen row plus a base number gives the type passed to the
 * settings window. The caption is measured ahead of painting: layoutTip() turns it into
 * positioned, coloured pieces, and paintEvent() only draws them. Whatever changes the caption, the
 * width, the theme or the close button must therefore run layoutTip() before the repaint.
 */
#include "chart/view/LTChartTool.h"
#include "foundation/Shorthands.h"

#include "chart/kline/LTStockMO.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/ReadableText.h"
#include "foundation/WQLanguage.h"
#include "chart/view/KLineMenu.h"
#include "model/LTPublicData.h"
#include "platform/Resources.h"
#include "shell/WindowCenter.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {
// Picture names take a "B_" prefix outside the day theme: "P_Setting" becomes "B_P_Setting".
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
            // Clearing the flag makes the next showSettingWindow() open the window again; left
            // set, that call would only hide it.
            if (!self) return;
            self->m_setSelected = false;
            self->update();
        });
    // The strip becomes the owner, so the window is destroyed with it, while Qt::Window keeps it a
    // separate top-level window.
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
    // showSettingWindow() is a toggle, so starting from false makes this call end in opening, even
    // if the window is already up.
    m_setSelected = false;
    showSettingWindow();
}

void LTChartTool::configToolType(uint type)
{
    // Row order matters, because configMenu() adds the row to tagDef to get the type: the lists
    // cover 100 to 107 and 200 to 209. Inserting a name in the middle would renumber those after
    // it. curIdx and curKey are left for the caller to set.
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
    layoutParts();
}

void LTChartTool::configFrame(const QRectF& rect)
{
    NSView_SaveImg::setFrame(this, rect);
    m_framed = true;
    layoutParts();
}

// The picker and the tip from the type and the current width, so that a new language (which
// sets the type again) keeps the tip as wide as the last layout made it.
void LTChartTool::layoutParts()
{
    m_menuFrame = QRectF(setBtnFrame().right() + 6, 0, toolType == 0 ? 45 : 47, kHeight);
    const double tipX = m_menuFrame.right() + 6;
    // Before the first configFrame() the width is not meaningful, so 225 stands in. Later, a 400
    // wide strip with tipX at 80 gives 400 - 80 - 6 = 314, and a strip that is too narrow gives 0.
    const double tipW = m_framed ? std::max(0.0, width() - tipX - 6) : 225;
    m_tipFrame = QRectF(tipX, 0, tipW, kHeight);
    layoutTip();
}

QRectF LTChartTool::tipTextRect() const
{
    QRectF r = m_tipFrame;
    // A shown close button takes its room from the caption; m_tipFrame itself stays unchanged.
    if (closeShown()) r.setRight(std::min(r.right(), closeBtnFrame().left()));
    if (r.width() < 0) r.setWidth(0);
    return r;
}

// Splits the caption into its coloured runs; where they do not fit in one line, keeps the longest
// start that fits with an ellipsis, so no glyph is cut, and the whole text goes to the tooltip.
void LTChartTool::layoutTip()
{
    m_tipPieces.clear();
    m_tipElided = false;
    // A line's colour may be too faint or too dark for its value to be read on the strip: the value
    // then takes the nearest shade of it that reads; the line keeps its own.
    const QColor strip = theme().Light1_BG();
    auto readable = [&](const QColor& c) { return ReadableText::on(c.isValid() ? c : theme().Dark_Title2(), strip); };
    // Must be the same font as the caption's in paintEvent(), or the stored x positions would not
    // match the drawn glyphs.
    const QFontMetricsF fm(NSFont_LT::lt_autoFont(12), this);
    const double avail = tipTextRect().width();
    QList<TipPiece> runs;
    QList<double> widths;
    double total = 0;
    if (m_tip.isEmpty()) {
        runs.push_back({tipText, readable(QColor()), 0});
    } else {
        m_tip.enumerateRuns([&](const LTRange& range, const LTTextAttributes& a) {
            runs.push_back({m_tip.string().mid(range.location, range.length), readable(a.foregroundColor.value_or(QColor())), 0});
        });
    }
    for (const TipPiece& r : runs) {
        widths.push_back(fm.horizontalAdvance(r.text));
        total += widths.back();
    }
    // Runs 40, 60 and 50 wide fit in 150 and start at 0, 40 and 100.
    if (total <= avail) {
        double x = 0;
        for (int i = 0; i < runs.size(); ++i) {
            runs[i].x = x;
            x += widths[i];
        }
        m_tipPieces = runs;
        return;
    }
    m_tipElided = true;
    const QString ellipsis(QChar(0x2026));
    // Room for the ellipsis is set aside first. With 120 available and an ellipsis of 10, the
    // budget is 110: runs of 40 and 60 stay whole and a third is cut to at most 10.
    const double budget = avail - fm.horizontalAdvance(ellipsis);
    double x = 0;
    QColor cutColor = runs.isEmpty() ? readable(QColor()) : runs.front().color;
    for (int i = 0; i < runs.size(); ++i) {
        if (x + widths[i] <= budget) {
            m_tipPieces.push_back({runs[i].text, runs[i].color, x});
            x += widths[i];
            continue;
        }
        QString part = runs[i].text;
        // Trailing spaces go so that the ellipsis touches the last word, and a trailing high
        // surrogate goes because it is half a character. The empty check must come first, since
        // back() needs a character.
        while (!part.isEmpty() && (x + fm.horizontalAdvance(part) > budget || part.back().isSpace() || part.back().isHighSurrogate()))
            part.chop(1);
        if (!part.isEmpty()) {
            m_tipPieces.push_back({part, runs[i].color, x});
            x += fm.horizontalAdvance(part);
        }
        cutColor = runs[i].color;
        // Runs after the cut are dropped even if a short one would fit, so the shown text remains
        // a true start of the caption.
        break;
    }
    // A negative budget means not even the ellipsis fits, and the caption is left blank.
    if (budget >= 0) m_tipPieces.push_back({ellipsis, cutColor, x});
}

QString LTChartTool::tipShownText() const
{
    QString out;
    for (const TipPiece& piece : m_tipPieces) out += piece.text;
    return out;
}

void LTChartTool::configMenu(int i)
{
    if (i < 0 || i >= list.size()) return;
    curIdx = i;
    // Row 2 of the first list gives 2 + 100 = 102.
    setCurType(i + tagDef);
    curKey = list.at(i);
    update();
    // Called last, so the callback already sees the new index, type and name. An index outside the
    // list returns earlier and reports nothing.
    if (selBlock) selBlock(i);
}

void LTChartTool::setHideTip(bool hide)
{
    hideTip = hide;
    update();
}

void LTChartTool::configIndicatorsAbsWithMo(const std::shared_ptr<LTStockMO>& mo, int type)
{
    // Without data the previous caption stays. A missing sub-pane text becomes an empty one, for
    // which layoutTip() falls back to tipText.
    if (!mo) return;
    if (toolType == 0) m_tip = mo->mainTipText(type);
    else m_tip = mo->viceTipText(type).value_or(LTAttributedString());
    layoutTip();
    setHideTip(false);
}

void LTChartTool::setCloseViceAction(std::function<void(int)> action)
{
    m_closeViceAction = std::move(action);
    layoutTip();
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
        // curKey is a copy of the translated name, so it has to be read again from the rebuilt
        // list; the row order is the same in every language.
        curKey = list.value(curIdx);
    }
    update();
}

void LTChartTool::changeThemeColor()
{
    // The pieces store colours already adjusted to the strip's background, so a repaint alone
    // would keep the old theme's.
    layoutTip();
    update();
}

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
    // Centres name and arrow together: in a 45 wide picker a name of 25 starts 5 in. A longer name
    // starts at the left edge and runs on to the right.
    const double tx = m_menuFrame.x() + std::max(0.0, (m_menuFrame.width() - tw - arrow) / 2);
    p.drawText(QRectF(tx, 0, tw + 1, kHeight), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, curKey);
    const QImage menu = Resources::image(themed("P_ShowMenu"), devicePixelRatioF());
    if (!menu.isNull()) p.drawImage(QRectF(tx + tw + 1, (kHeight - arrow) / 2, arrow, arrow), menu);
    if (!hideTip && !m_tipPieces.isEmpty()) {
        p.setFont(NSFont_LT::lt_autoFont(12));
        const QRectF tip = tipTextRect();
        for (const TipPiece& piece : m_tipPieces) {
            p.setPen(piece.color);
            p.drawText(QRectF(tip.x() + piece.x, 0, tip.width() - piece.x, kHeight),
                       Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine | Qt::TextDontClip, piece.text);
        }
    }
    if (closeShown()) {
        const QImage close = Resources::image(themed("DL_Close2"), devicePixelRatioF());
        if (!close.isNull()) p.drawImage(closeBtnFrame().adjusted(2, 2, -2, -2), close);
    }
}

bool LTChartTool::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QRectF tip = tipTextRect();
        if (!hideTip && m_tipElided && tip.contains(help->pos())) QToolTip::showText(help->globalPos(), tipString(), this, tip.toRect());
        else QToolTip::hideText();
        // Tool tip events end here in both cases, so the base class never handles them.
        return true;
    }
    return LTChartBaseView::event(event);
}

KLineMenu* LTChartTool::openMenu() const { return m_menu.data(); }

void LTChartTool::showMenu()
{
    QWidget* host = fromNewbie ? parentWidget() : LTPublicData::sharedData().keyWindow.data();
    if (!host) host = window();
    if (!host || host == this) return;
    // Hides the earlier list before a new one is built, so two are not shown at once.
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
    // The menu is created under the host, not the strip, and may outlive it, hence the guarded
    // pointer.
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
    // closeShown() is checked first so that a click where the hidden button would be does nothing.
    if (closeShown() && closeBtnFrame().contains(event->position())) closeAction();
}
