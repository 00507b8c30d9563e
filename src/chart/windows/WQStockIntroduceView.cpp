/*
 * Turns an indicator code into a heading and an explanation that scroll together. setTyp builds a
 * table with one entry per language, and configView picks the entry for the current language,
 * fills the two labels and has layoutLabels measure the text. A language change goes through
 * setTyp again, a resize only repeats the layout, and a theme change only recolours.
 */
#include "chart/windows/WQStockIntroduceView.h"
#include "foundation/Shorthands.h"

#include "chart/windows/StockSettingTable.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "platform/Resources.h"
#include "ui/LTBaseScView.h"
#include "ui/WQLabel.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {


// The help texts of every indicator, read once from the program's resources.
const QJsonObject& helpTexts()
{
    // Parsed on the first call and then kept. Text that fails to parse gives an empty object, so
    // lookups find nothing.
    static const QJsonObject texts = QJsonDocument::fromJson(Resources::data(QStringLiteral("indicators/help.json"))).object();
    return texts;
}

} // namespace

WQStockIntroduceView::WQStockIntroduceView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    m_scroll = new LTBaseScView(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_doc = new QWidget;
    m_titleLab = new WQLabel(QRectF(18, 0, width() - 36, 18), m_doc);
    m_titleLab->setFont(NSFont_LT::lt_autoMediumFontSize(16));
    m_titleLab->minH = 18;
    m_msgLab = new WQLabel(QRectF(18, 18, width() - 36, 18), m_doc);
    m_msgLab->setFont(NSFont_LT::lt_autoFont(16));
    m_msgLab->minH = 18;
    m_msgLab->setTextAlignment(kTextAlignLeft);
    m_scroll->setWidget(m_doc);
    layoutLabels();
    changeThemeColor();
}

QVariantMap WQStockIntroduceView::helpTable(int typ)
{
    const auto* t = StockSettingTable::typeOf(typ);
    if (!t) return {};
    // Keys are the codes in decimal, so 107 is looked up as "107". A missing key gives an empty
    // map.
    QVariantMap table = helpTexts().value(QString::number(typ)).toObject().toVariantMap();
    // Four headings name the indicator by its title in the interface language.
    if (typ == 107 || typ == 207 || typ == 208 || typ == 209) {
        // The title comes in the current language but goes into every language's entry, so the
        // table must be rebuilt when the language changes.
        const QString title = WQLanguage::ltLocalizedStr(QString::fromLatin1(t->titleKey));
        for (auto it = table.begin(); it != table.end(); ++it) {
            // toMap returns a copy, so the changed entry has to be stored back.
            QVariantMap entry = it->toMap();
            entry.insert(QStringLiteral("title"), entry.value(QStringLiteral("title")).toString().replace(QStringLiteral("%@"), title));
            *it = entry;
        }
    }
    return table;
}

void WQStockIntroduceView::setTyp(int typ)
{
    m_typ = typ;
    m_allData = helpTable(typ);
    configView();
}

void WQStockIntroduceView::configView()
{
    const QVariantMap entry = m_allData.value(WQLanguage::curLanguage()).toMap();
    if (entry.isEmpty()) return;
    m_titleLab->setText(entry.value(QStringLiteral("title")).toString());
    const QString msg = entry.value(QStringLiteral("msg")).toString();
    m_msgLab->setText(msg);
    if (!msg.isEmpty()) layoutLabels();
}

QString WQStockIntroduceView::titleText() const { return m_titleLab->text(); }
QString WQStockIntroduceView::msgText() const { return m_msgLab->text(); }

void WQStockIntroduceView::layoutLabels()
{
    const int w = std::max(0, width() - 36);
    m_scroll->setGeometry(rect());
    m_titleLab->setGeometry(18, 0, w, m_titleLab->height());
    // The height of 100000 only leaves room for wrapping at width w. A measured height of 200
    // gives a label 204 high that ends at 222.
    const int textH = m_msgLab->fontMetrics().boundingRect(QRect(0, 0, w, 100000), Qt::TextWordWrap, m_msgLab->text()).height();
    m_msgLab->setGeometry(18, 18, w, std::max(18, textH + 4));
    // At least as tall as the view, so short texts still leave the background filled.
    m_doc->resize(width(), std::max(height(), m_msgLab->geometry().bottom() + 1));
}

void WQStockIntroduceView::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    layoutLabels();
}

void WQStockIntroduceView::changeLanguage() { setTyp(m_typ); }

void WQStockIntroduceView::changeThemeColor()
{
    const QColor bg = theme().Lighter_Alert();
    NSView_SaveImg::setLt_bgColor(this, bg);
    NSView_SaveImg::setLt_bgColor(m_doc, bg);
    m_titleLab->setTextColor(theme().Dark_Title());
    m_msgLab->setTextColor(theme().Dark_Title());
}
