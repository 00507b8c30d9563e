#pragma once
#include "ui/LTSubBase.h"

#include <QPointer>
#include <QSizeF>
#include <QVariantList>

class LTPushButton;
class QFont;

// What the tab bar tells its delegate: the user selected another tab.
class WQSegmentViewDelegate {
public:
    virtual ~WQSegmentViewDelegate() = default;
    virtual void selectIdx(qint64 idx) = 0;
};

// A horizontal bar of text tabs with an underline under the selected one (bold, in the selection
// colour). A click on another tab selects it and tells the delegate once. Tabs are buttons tagged
// 1000 + index in the container; red points that owners add are tagged 2000 + index.
// Titles are texts (QString) or styled texts (LTAttributedString).
class WQSegmentView final : public LTSubBase {
    Q_OBJECT
public:
    explicit WQSegmentView(const QRectF& frame, QWidget* parent = nullptr);

    static constexpr long long kTabTagBase = 1000;
    static constexpr long long kRedPointTagBase = 2000;

    double fontSize = 12;
    QVariantList list;
    qint64 curIdx = 0;
    double realW = 0;
    double lineW = 12;
    double lineH = 2;
    double leftMargin = 9;
    QColor txtColor;
    QColor selectTextColor;
    QColor moveLineColor;
    QSizeF moveLineSize;
    double moveLineBottomSpac = 8;
    bool moveLineFit = false;
    bool oneScreenShow = false;
    // Held weakly; must implement WQSegmentViewDelegate.
    QPointer<QObject> delegate;
    QWidget* continerView = nullptr;
    QWidget* moveLine = nullptr;

    void setTitles(const QVariantList& titles);
    void setTitles(const QStringList& titles);
    void moveToIdx(qint64 idx);
    void clickBtn(LTPushButton* sender);
    void setTxtColor(const QColor& color);
    void setSelectTextColor(const QColor& color);
    void setMoveLineColor(const QColor& color);
    void setMoveLineSize(const QSizeF& size);
    void setMoveLineBottomSpac(double gap);
    void setLeftMargin(double margin);
    void resetViewW(double w);
    void setTitle(const QVariant& title, quint64 idx);
    void setRedPointWithIdx(qint64 idx, bool isShow);
    double btnCenterX(qint64 idx) const;
    double btnXW(qint64 idx) const;
    void tapLastBtn();
    void configNormal();
    void changeThemeColor() override;
    QWidget* alphaView();
    virtual void showAlphaView(bool) {}
    virtual void configAlphaViewWithIsNight(bool) {}
    virtual void configScViewContentOffset(double) {}

    LTPushButton* tab(qint64 idx) const;

private:
    void placeLineUnder(LTPushButton* tab);
    void setTabLook(LTPushButton* tab, const QVariant& title, bool selected);
    static QString plainText(const QVariant& title);
    QFont regularFont() const;
    QFont boldFont() const;
    QWidget* m_alphaView = nullptr;
};
