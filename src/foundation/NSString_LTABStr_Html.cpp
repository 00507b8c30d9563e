/*
 * Builds styled text from two kinds of source: HTML, and plain sentences whose bracketed parts
 * become links. HTML loses its single quotes, is read by a document that loads nothing, and then
 * gets spacing, fonts and link looks laid over it. Sentences skip the HTML reader and get their
 * links by range. Whole-text and link attributes go on in separate passes, whose order decides
 * which is laid on last.
 */
#include "foundation/NSString_LTABStr_Html.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "platform/DeploySettings.h"

#include <QDebug>
#include <QRegularExpression>
#include <QTextDocument>

namespace {
// Reads HTML without fetching anything it names (images, style sheets), local files included.
class OfflineHtmlDocument final : public QTextDocument {
protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

LTAttributedString readHtml(const QString& html)
{
    OfflineHtmlDocument doc;
    doc.setDefaultFont(LTAttributedString::defaultFont());
    doc.setHtml(html);
    return LTAttributedString::fromTextDocument(doc);
}

QString withoutQuotes(QString text) { return text.remove(u'\''); }

// Six hex digits after an optional "0x" or "#", written "#rrggbb"; a null text otherwise.
QString htmlColour(const QString& colorText)
{
    QString c = colorText.trimmed();
    // One prefix comes off at most: "0x#12ab34" is left with seven characters and gives a null
    // text.
    if (c.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive)) c = c.mid(2);
    else if (c.startsWith(u'#')) c = c.mid(1);
    static const QRegularExpression sixHex(QStringLiteral("\\A[0-9A-Fa-f]{6}\\z"));
    // Only hex digits get past this point, so no other part of the colour text can reach the style
    // attribute in absHtmlMarkup.
    if (!sixHex.match(c).hasMatch()) return {};
    return u'#' + c.toLower();
}

void forEachLinkRun(const LTAttributedString& s, const std::function<void(const LTRange&)>& fn)
{
    // The ranges are gathered first because the callbacks change the attributes of the very text
    // being enumerated.
    QList<LTRange> runs;
    s.enumerateRuns([&](const LTRange& r, const LTTextAttributes& a) { if (a.link) runs << r; });
    for (const LTRange& r : runs) fn(r);
}

LTAttributedString agreement(const QString& receiver, const QStringList& links, const std::optional<QFont>& font, bool underline)
{
    const QList<LTRange> ranges = NSString_LTABStr::rangeOfAgreement(receiver);
    QString shown = receiver;
    // One blank replaces one bracket, so the length stays the same and ranges found in `receiver`
    // fit `shown`: in "Read [Terms] now" the link is {5, 7} in both.
    shown.replace(u'[', u' ').replace(u']', u' ');
    LTAttributedString s(shown);
    const QColor blue = DayNightThemeManager::sharedData().Blue_Title();
    // The shorter list ends the loop: surplus links are dropped, and surplus bracketed parts stay
    // without a link.
    for (int i = 0; i < links.size() && i < ranges.size(); ++i) {
        LTTextAttributes a;
        a.link = links[i];
        a.underlineStyle = underline ? 1 : 0;
        a.underlineColor = blue;
        a.foregroundColor = blue;
        s.addAttributes(ranges[i], a);
    }
    if (font) {
        LTTextAttributes f;
        f.font = font;
        s.addAttributes(s.fullRange(), f);
    }
    return s;
}
} // namespace

namespace NSString_LTABStr {

QString absHtmlMarkup(const QString& text, const QString& colorText)
{
    const QString colour = htmlColour(colorText);
    // The text goes in unescaped so that its own tags work. Both places are filled in one pass, so
    // a "%1" inside the text stays as written.
    QString html = colour.isNull() ? QStringLiteral("<span>%1</span>").arg(text)
                                   : QStringLiteral("<span style=\"color:%1;\">%2</span>").arg(colour, text);
    // Comes before the site address goes in, so a single quote in that address is kept.
    html = withoutQuotes(html);
    html.replace(u'\n', QStringLiteral("<br/>"));
    if (lt_emptyString(html)) html = QString();
    QString site = DeploySettings::shared().string(QStringLiteral("staticSiteUrl")).toHtmlEscaped();
    site.remove(u'"');
    html.replace(QStringLiteral("<a href=\"\">"), QStringLiteral("<a href=\"%1\">").arg(site));
    return html;
}

LTAttributedString absHtmlStr(const QString& text, const QString& colorText, const std::optional<QFont>& font)
{
    const QString html = absHtmlMarkup(text, colorText);
    LTAttributedString s = readHtml(html);
    const QColor blue = DayNightThemeManager::sharedData().Blue_Title();
    // The HTML reader underlines links by itself, so the underline is taken off before the theme
    // colour is laid on.
    forEachLinkRun(s, [&](const LTRange& r) {
        s.removeAttribute(r, LTTextAttributes::UnderlineStyle);
        s.removeAttribute(r, LTTextAttributes::UnderlineColor);
        LTTextAttributes a;
        a.foregroundColor = blue;
        s.addAttributes(r, a);
    });
    LTTextAttributes spacing;
    spacing.paragraphStyle = LTParagraphStyle{};
    spacing.paragraphStyle->lineSpacing = 3.0;
    s.addAttributes(s.fullRange(), spacing);
    if (font) {
        LTTextAttributes f;
        f.font = font;
        s.addAttributes(s.fullRange(), f);
    }
    return s;
}

LTAttributedString lt_ABStrFromHtml(const QString& html, double lineSpacing, const std::optional<QFont>& font,
                                    const std::optional<QFont>& linkFont, bool deleteUnderline)
{
    LTAttributedString s = readHtml(withoutQuotes(html));
    LTTextAttributes p;
    p.paragraphStyle = LTParagraphStyle{};
    p.paragraphStyle->lineSpacing = lineSpacing;
    p.paragraphStyle->alignment = kTextAlignCenter;
    if (font) p.font = font;
    s.addAttributes(s.fullRange(), p);
    // Runs after the whole-text pass, so on links `linkFont` is laid on last; without it they
    // share the general font.
    forEachLinkRun(s, [&](const LTRange& r) {
        if (deleteUnderline) {
            s.removeAttribute(r, LTTextAttributes::UnderlineStyle);
            s.removeAttribute(r, LTTextAttributes::UnderlineColor);
        }
        if (linkFont) {
            LTTextAttributes f;
            f.font = linkFont;
            s.addAttributes(r, f);
        }
    });
    return s;
}

LTAttributedString ABStrFromHtml(const QString& html) { return ABStrFromHtml(html, std::nullopt); }

// Leaves links as the HTML reader made them and sets no alignment, unlike lt_ABStrFromHtml.
LTAttributedString ABStrFromHtml(const QString& html, const std::optional<QFont>& font)
{
    LTAttributedString s = readHtml(withoutQuotes(html));
    LTTextAttributes a;
    a.paragraphStyle = LTParagraphStyle{};
    a.paragraphStyle->lineSpacing = 1.0;
    if (font) a.font = font;
    s.addAttributes(s.fullRange(), a);
    return s;
}

LTAttributedString absStrWithAgreementArr(const QString& receiver, const QStringList& links, const std::optional<QFont>& font)
{
    return agreement(receiver, links, font, true);
}

LTAttributedString absStrWithAgreementArr(const QString& receiver, const QStringList& links)
{
    return absStrWithAgreementArr(receiver, links, NSFont_LT::lt_autoFont(16));
}

LTAttributedString absStrNoLineWithAgreementArr(const QString& receiver, const QStringList& links, const std::optional<QFont>& font)
{
    return agreement(receiver, links, font, false);
}

LTAttributedString absStrNoLineWithAgreementArr(const QString& receiver, const QStringList& links)
{
    return absStrNoLineWithAgreementArr(receiver, links, NSFont_LT::lt_autoFont(16));
}

// Pairs brackets by count, the first "[" with the first "]" and so on, not by nesting: "[A] and
// [B]" gives {0, 3} and {8, 3}. A pair that closes before it opens gives no range, which keeps
// lengths positive; agreement then hands its links to the remaining ranges in order.
QList<LTRange> rangeOfAgreement(const QString& receiver)
{
    const QList<LTRange> open = rangeOfSubString(receiver, QStringLiteral("["));
    const QList<LTRange> close = rangeOfSubString(receiver, QStringLiteral("]"));
    QList<LTRange> out;
    for (int i = 0; i < open.size() && i < close.size(); ++i) {
        if (close[i].location < open[i].location) continue;
        out << LTRange{open[i].location, close[i].location - open[i].location + 1};
    }
    return out;
}

QList<LTRange> rangeOfSubString(const QString& receiver, const QString& subText)
{
    QList<LTRange> out;
    if (lt_emptyString(subText)) return out;
    // Moving on by one character, not by the length of the match, finds overlaps: "aa" in "aaa" is
    // at 0 and 1.
    for (qsizetype i = receiver.indexOf(subText); i >= 0; i = receiver.indexOf(subText, i + 1)) out << LTRange{i, subText.size()};
    return out;
}

} // namespace NSString_LTABStr
