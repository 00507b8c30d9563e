#pragma once
#include "ui/LTBaseView.h"

#include <QPointer>
#include <QVariantList>

#include <functional>

class ChooseLotTypeView;
class LTPushButton;
class TolTipButton;
class WQLabel;

// What the lot rows (lot type, lot count, lot level) share: the title with its note, the value box
// with its arrow, the entries with the chosen one, and the chooser list under the box.
class LotRowBase : public LTBaseView {
    Q_OBJECT
public:
    WQLabel* leftLab = nullptr;
    TolTipButton* noteBtn = nullptr;
    LTPushButton* moreBtn = nullptr;
    QWidget* rightView = nullptr;

    // Host form code (analytics; 8 never opens the list where the row reads it).
    uint type = 0;

    void setNoteTip(const QString& tip);
    qint64 selectIdx() const { return m_selectIdx; }
    virtual void setSelectIdx(qint64 idx) = 0;
    bool isNoDeal() const { return m_isNoDeal; }
    virtual void configDetailsInfo() = 0;
    virtual void hideChooseAction() = 0;
    // A click on the value box or its arrow.
    virtual void moreAction() = 0;

    std::function<void()> chooseIdxAction;
    std::function<void()> showChooseAction;

protected:
    using LTBaseView::LTBaseView;

    // The note at `frame`, its tip set later.
    void makeNote(const QRectF& frame);
    // The label on the right of a two-line row's title line, and the value box under that line.
    WQLabel* makeTitleRightAndBox();
    // The arrow in the value box; it opens the list.
    void makeMoreBtn();
    // The end of making a two-line row: the note placed, the theme's colours, and the list closing
    // when the forms ask all choosers to close.
    void finishTwoLineRow();
    // The title, `right` on the rest of the title line after it, and the note beside the title.
    void setTitleBeside(const QString& title, WQLabel* right);
    // The entries, with the chooser list made on first use: a pick selects its entry.
    void takeList(const QVariantList& list);
    // While the row can not deal its captions are empty and the list is closed.
    void takeNoDeal(bool isNoDeal, WQLabel* left, WQLabel* right);
    // The value box as the row's second line, 24 high, with the arrow at its right end.
    void placeBoxBelowTitle();
    // The arrow pointing up while the list is open.
    void resetArrow();

    QString m_leftTitle, m_noteTip;
    QVariantList m_list;
    qint64 m_selectIdx = 0;
    bool m_isNoDeal = false;
    QPointer<ChooseLotTypeView> m_chooseView;
};
