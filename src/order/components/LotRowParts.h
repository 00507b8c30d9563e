#pragma once
#include <QString>
#include <QVariantList>

#include <functional>

class ChooseLotTypeView;
class LotRowBase;
class LTPushButton;
class QColor;
class QWidget;
class TolTipButton;
class UpDownView;
class WQLabel;

// The parts that the lot rows (lot type, lot level) share: the note, the stepper and the chooser list.
namespace LotRow {

// The note's tip: the one given, or the usual lot note while none is given.
QString noteTip(const QString& tip);
// The note right after the row's title `title` (in the title label's 16 point font), with its tip.
void placeNote(TolTipButton* note, const WQLabel* leftLab, const QString& title, const QString& tip);
// The chooser arrow: pointing up while the list is open, in the theme's variant.
void configArrow(LTPushButton* arrow, bool isOpen);
// The note image in `color`, at rest and shown.
void paintNote(TolTipButton* note, const QColor& color);
// The entry a stepper click moves to, kept within the list.
qint64 steppedIdx(qint64 idx, qsizetype count, bool up);
// The stepper's arrows, each enabled while there is an entry that way.
void configStepper(UpDownView* updown, qint64 idx, qsizetype count);
// The chooser list under `box` of `row`, `h` high, made hidden in the row's parent (or the row);
// `chosen` runs when an entry is picked; Escape closes it through the row.
ChooseLotTypeView* makeChooser(LotRowBase* row, QWidget* box, double h, std::function<void()> chosen);
// The entry's two captions, empty while the row can not deal; an index outside the list changes nothing.
void showCaptions(WQLabel* left, WQLabel* right, const QVariantList& list, qint64 idx, bool isNoDeal);

} // namespace LotRow
