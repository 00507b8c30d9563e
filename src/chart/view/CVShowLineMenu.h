#pragma once
#include "ui/LTBaseView.h"

#include <QColor>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class QScrollArea;
class LTSubBase;
class MenuEscape;

// One row of the show-lines menu: a check mark, a title that may wrap and, for a row that owns a
// sub-list, an arrow. A click anywhere on the row reports its index; the pointer entering or
// leaving the row is reported too.
class CVShowLineMenuItem final : public LTBaseView {
    Q_OBJECT
public:
    explicit CVShowLineMenuItem(const QRectF& frame, QWidget* parent = nullptr);

    void setTagIdx(int idx) { tagIdx = idx; }
    void setText(const QString& text);
    void checkIVShow(bool show);
    void setHasSub(bool hasSub);
    // The width left to the title in a row of `rowW`.
    static double realBtnW(double rowW, bool hasSub, bool hasCheck);
    void btnAction();
    void mouseEntered();
    void mouseExited();

    int tagIdx = 0;
    QString text;
    bool hasSub = false;
    bool checked = false;
    bool isSelected = false;
    bool hovered = false;
    QColor bgColor, selColor, mouseColor;
    std::function<void(int)> menuItemBlock;
    std::function<void(bool, int)> mouseEnterBlock;

    QRectF checkIVFrame() const;
    QRectF titleFrame() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// The show-lines menu: a transparent layer over a window's content with a list of rows at the
// content rectangle. A row may own a sub-list that opens beside it while the pointer rests on the
// row. Choosing a plain row reports it and closes the menu; choosing a sub-row reports the parent
// row and the sub-row and closes both; a click outside the list closes the menu.
class CVShowLineMenu final : public LTBaseView {
    Q_OBJECT
public:
    explicit CVShowLineMenu(QWidget* parent = nullptr);

    void configSubsFrame() override;
    void configContentRect(const QRectF& rect);
    void configDatas(const QStringList& datas);
    void show(bool show);
    void shut() { show(false); }
    void selectItem(int idx);
    void setSelIdx(int idx);
    QStringList getSubList(int idx) const;
    bool hasSubList(int idx) const { return !getSubList(idx).isEmpty(); }
    void lt_mouseEnter(bool entered, int idx);
    CVShowLineMenu* subMenu();
    CVShowLineMenu* subMenuIfMade() const { return m_subMenu; }
    void clickSubMenuIdx(int subIdx);
    void setSubListDict(const QMap<QString, QStringList>& dict) { subListDict = dict; }
    void setCheckIconDict(const QVariantMap& dict) { checkIconDict = dict; }
    void setShowLeftSubs(bool left) { showLeftSubs = left; }
    void setBgColor(const QColor& color);
    void changeThemeColor() override;
    void lt_reload() {}

    QStringList datas;
    QMap<QString, QStringList> subListDict;
    QVariantMap checkIconDict;
    bool fromQuick = false;
    bool showLeftSubs = false;
    double maxCount = 16, topMar = 4, btmMar = 4, itemH = 27, itemTBMar = 5, itemLRMar = 3;
    double maxH = 0;
    QColor bgColor, selColor, mouseColor;
    int selIdx = 0;
    int curIdx = -1;
    std::function<void(int, const QString&)> menuItemBlock;
    std::function<void(int, int)> menuSubItemBlock;
    std::function<void(bool, int)> menuEnterBlock;

    // The list's frame in the menu and the height of its content.
    QRectF listFrame() const;
    double contentH() const { return m_contentH; }
    QList<CVShowLineMenuItem*> rows() const;
    CVShowLineMenuItem* row(int idx) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyMask();

    QScrollArea* m_scView = nullptr;
    LTSubBase* m_docView = nullptr;
    CVShowLineMenu* m_subMenu = nullptr;
    CVShowLineMenu* m_parentMenu = nullptr;
    MenuEscape* m_escape = nullptr;
    double m_listW = 135;
    double m_contentH = 0;
};
