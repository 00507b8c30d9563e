#pragma once
#include "foundation/Shorthands.h"

#include <QColor>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;
class QWidget;
class LTTypeField;

// The pieces the profile's edit windows share: texts, the cancel and confirm buttons' looks, the
// error lines' height rule, the tips they show (remembered for the account tests) and the linked
// voice-code line.
namespace AccountWindowKit {

using ::lsk;
QString lskValue(const char* key, const QString& value);
QString css(const QColor& color);

// A clear, word-wrapping label of the design font size.
QLabel* label(QWidget* parent, double fontSize, bool bold = false);
void setLabelColor(QLabel* label, const QColor& color);
// The height of the label's text at its width plus `extra`, at least `minimum`.
int textHeight(QLabel* label, int extra, int minimum = 0);

QPushButton* button(QWidget* parent, double fontSize, bool bold = false);
// Clear, with the cancel colours and a 1-point border.
void styleCancel(QPushButton* button);
// aBlue_BG when enabled, at 0.3 opacity when disabled; the enabled flag follows.
void styleSure(QPushButton* button, bool enabled);

// A boxed field of the windows: Field_BG, 36 points high.
LTTypeField* typeField(QWidget* parent, double x, double w, quint64 type, bool digitsOnly = false);
// The focus border of a window's current field: a 1-point Txf_Board border, clear on the others.
void chooseField(LTTypeField* chosen, const QList<LTTypeField*>& all);

// The short tip over a view, and the success tip; both remember their text.
void showTip(QWidget* view, const QString& text);
void showSuccessTip(QWidget* view, const QString& text);
QString lastTip();
void clearLastTip();

// The text with its parts in square brackets made links to `targets`, in order; the brackets show
// as spaces.
QString linkedText(const QString& text, const QStringList& targets, const QColor& textColor, const QColor& linkColor);

} // namespace AccountWindowKit
