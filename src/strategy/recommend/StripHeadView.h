#pragma once
#include "ui/LTBaseView.h"

#include <QString>

class LTPushButton;
class LTSubBase;
class StripSwipe;

// The paged strip of a column head: tiles three to a page in a document view that slides inside
// the strip, paged by the two arrows at its right end or by the user's own swipe. It keeps the
// page state and the arrows' images; the tiles and their selection are the subclass's.
class StripHeadView : public LTBaseView {
    Q_OBJECT
public:
    // The tiles' top and height, set by the subclass; their width follows the strip's width.
    double itemY = 0;
    double itemH = 0;
    double itemW = 0;

    qint64 currentPage() const { return m_currentPage; }
    qint64 maxPage() const { return m_maxPage; }

    LTSubBase* scView = nullptr;
    LTSubBase* docView = nullptr;
    LTSubBase* pageView = nullptr;
    LTPushButton* btn_pl = nullptr;
    LTPushButton* btn_pr = nullptr;
    QString leftImageName() const { return m_leftImg; }
    QString rightImageName() const { return m_rightImg; }

    void pageLeftAction();
    void pageRightAction();
    void scrollToPage(qint64 page, bool animate);
    // After the user's own scroll or drag of the strip: back to its page, or one page on.
    void scrollEnd();
    StripSwipe* swipe() const { return m_swipe; }
    // The horizontal offset the strip shows.
    double contentOffset() const;
    void configBtnImg();

protected:
    // The arrows send leftEvent and rightEvent to the analytics.
    StripHeadView(QWidget* parent, const QString& leftEvent, const QString& rightEvent);
    StripHeadView(const QRectF& frame, QWidget* parent, const QString& leftEvent, const QString& rightEvent);

    // The arrows' box at the right end, from arrowsY and arrowsH high, and the strip left of it.
    void placeFrames(double arrowsY, double arrowsH);
    // Stops a slide, sizes the tiles to the strip's width and lays the document view out for n
    // tiles; false when there are none, and nothing is laid out.
    bool layoutDoc(qint64 n);
    // The frame of tile i in the document view.
    QRectF tileFrame(qint64 i) const;

    qint64 m_currentPage = 0;
    qint64 m_maxPage = 1;

private:
    void createStrip();

    QString m_leftEvent;
    QString m_rightEvent;
    StripSwipe* m_swipe = nullptr;
    QString m_leftImg;
    QString m_rightImg;
};
