/*
 * Builds the labels, buttons and fields of the account windows, colours them, shows their tips and
 * turns bracketed text into HTML links. Colours are read from the theme at the moment of a call,
 * so a window has to call the styling functions again when the theme changes. The text of the last
 * tip is the one piece of state here, shared by both tip functions whatever view they are given.
 */
#include "account/AccountWindowKit.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/WQLanguage.h"
#include "ui/LTTypeField.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QLabel>
#include <QPushButton>

namespace AccountWindowKit {

namespace {
QString& lastTipText()
{
    static QString text;
    return text;
}
} // namespace

QString lskValue(const char* key, const QString& value) { return WQLanguage::localizedStr(QLatin1String(key), {value}); }
QString css(const QColor& color) { return color.name(QColor::HexArgb); }

QLabel* label(QWidget* parent, double fontSize, bool bold)
{
    auto* l = new QLabel(parent);
    l->setFont(bold ? NSFont_LT::lt_autoBoldFontSize(fontSize) : NSFont_LT::lt_autoFont(fontSize));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

void setLabelColor(QLabel* label, const QColor& color)
{
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(css(color)));
}

// Measures at the label's current width, so the width has to be set first. An empty text counts as
// 0 instead of a blank line: with `extra` 5 it gives 5, while a text 34 high gives 39.
int textHeight(QLabel* label, int extra, int minimum)
{
    const int h = label->text().isEmpty() ? 0 : label->heightForWidth(label->width());
    return std::max(minimum, h + extra);
}

QPushButton* button(QWidget* parent, double fontSize, bool bold)
{
    auto* b = new QPushButton(parent);
    b->setFont(bold ? NSFont_LT::lt_autoBoldFontSize(fontSize) : NSFont_LT::lt_autoFont(fontSize));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

void styleCancel(QPushButton* button)
{
    const auto& t = DayNightThemeManager::sharedData();
    button->setStyleSheet(QStringLiteral("QPushButton { background: transparent; color: %1; border: 1px solid %2; border-radius: 3px; }")
                              .arg(css(t.ColorTitle_CancleBtn()), css(t.Border_CancleBtn())));
}

// The style sheet has no rule for the disabled state; the look follows the argument. Calling
// setEnabled alone therefore leaves the old colours in place.
void styleSure(QPushButton* button, bool enabled)
{
    const auto& t = DayNightThemeManager::sharedData();
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 3px; }")
                              .arg(css(enabled ? t.aBlue_BG() : t.aBlue_BG_A(0.3)), css(t.White_Title())));
    button->setEnabled(enabled);
}

// The field starts at y 0; the caller moves it once the labels above it are measured.
LTTypeField* typeField(QWidget* parent, double x, double w, quint64 type, bool digitsOnly)
{
    auto* f = new LTTypeField(QRectF(x, 0, w, 36), parent);
    f->setFieldType(type);
    if (digitsOnly) f->onlyNumberConfig();
    f->changeBg(DayNightThemeManager::sharedData().Field_BG());
    return f;
}

// A null `chosen` clears the border of the listed fields. The error goes away on the chosen field
// too.
void chooseField(LTTypeField* chosen, const QList<LTTypeField*>& all)
{
    const auto& t = DayNightThemeManager::sharedData();
    for (LTTypeField* f : all) {
        if (!f) continue;
        f->borderColor = f == chosen ? t.Txf_Board() : QColor(Qt::transparent);
        f->showError(false);
    }
}

void showTip(QWidget* view, const QString& text)
{
    // Stored before the check, so lastTip reports the text even without a view, and an empty text
    // wipes the previous one.
    lastTipText() = text;
    if (view && !text.isEmpty()) NSView_SaveImg::lt_showTips(view, text);
}

void showSuccessTip(QWidget* view, const QString& text)
{
    lastTipText() = text;
    if (view && !text.isEmpty()) NSView_SaveImg::lt_showTips_success(view, text);
}

QString lastTip() { return lastTipText(); }
void clearLastTip() { lastTipText().clear(); }

// Walks from bracket to bracket, pairing the n-th bracketed part with the n-th target. "Read [A]
// and [B]" with one target links A and leaves B as plain text without its brackets.
QString linkedText(const QString& text, const QStringList& targets, const QColor& textColor, const QColor& linkColor)
{
    QString out;
    qsizetype linkIdx = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype open = text.indexOf(u'[', i);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u']', open);
        // Without a complete pair the rest is plain text, so an unclosed "[" stays visible.
        if (open < 0 || close < 0) {
            out += text.mid(i).toHtmlEscaped();
            break;
        }
        out += text.mid(i, open - i).toHtmlEscaped();
        const QString inner = text.mid(open + 1, close - open - 1).toHtmlEscaped();
        if (linkIdx < targets.size())
            out += QStringLiteral("&nbsp;<a href=\"%1\" style=\"color:%2; text-decoration:none;\">%3</a>&nbsp;")
                       .arg(targets.at(linkIdx), linkColor.name(), inner);
        else
            out += inner;
        ++linkIdx;
        i = close + 1;
    }
    // Both values go into one arg() call: chained calls would also replace a "%2" that came in
    // with the text.
    return QStringLiteral("<span style=\"color:%1;\">%2</span>").arg(textColor.name(), out);
}

} // namespace AccountWindowKit
