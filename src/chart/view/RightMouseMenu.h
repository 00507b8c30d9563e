#pragma once
#include "ui/LTSubBase.h"

#include <QColor>
#include <QVariantList>

#include <functional>

class QScrollArea;

// One row of a right-click list: a title (optionally after a picture), an arrow for a row that
// leads to a sub-list, and hover and selected backgrounds.
class RightMouseBtn final : public LTSubBase {
    Q_OBJECT
public:
    explicit RightMouseBtn(const QRectF& frame, QWidget* parent = nullptr);

    static constexpr int kTagBase = 369168;

    void setText(const QString& text);
    void configText(const QString& text, const QString& imgName);
    void setTagIdx(int idx) { tagIdx = idx; }
    void setHasSubMenu(bool has);
    void setIsSelected(bool selected);
    void configEnable(bool enable);
    bool isEnabledRow() const { return m_enabled; }
    void changeThemeColor() override;
    void btnAction();
    void mouseEntered();
    void mouseExited();

    int tagIdx = 0;
    QString text;
    QString imgName;
    bool hasSubMenu = false;
    bool isSelected = false;
    bool hovered = false;
    QColor bgColor, selColor, mouseColor, titColor;
    std::function<void(int)> menuItemBlock;
    std::function<void(int, bool)> menuEnterBlock;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_enabled = true;
};

// One scrolling panel of the right-click menu: a list of rows sized to the widest text, at most
// `maxCount` rows tall, reporting a chosen row and the pointer entering or leaving a row.
class RightMouseMenu final : public LTSubBase {
    Q_OBJECT
public:
    RightMouseMenu();
    explicit RightMouseMenu(QWidget* parent);

    static constexpr int kTagBase = 6688;

    void configDatas(const QVariantList& datas);
    void show(bool show) { setVisible(show); }
    void selectItem(int idx);
    void setSelIdx(int idx);
    void menuBlock(int idx, bool entered);
    RightMouseBtn* itemWithIdx(int idx) const;
    double itemY(double idx) const { return idx * itemAllH + topMar; }
    void changeThemeColor() override;
    void changeLanguage() override {}

    QVariantList datas;
    bool imgAndText = false;
    bool allEnable = true;
    QVariantList hasSubIdxs;
    int selIdx = 0;
    double maxCount = 3;
    double topMar = 4, btmMar = 4, itemH = 33, itemTBMar = 2, itemLRMar = 6;
    double itemAllH = 37;
    double maxH = 0;
    QColor bgColor, selColor, mouseColor;
    std::function<void(int, const QString&)> menuItemBlock;
    std::function<void(int, bool)> menuEnterBlock;

    QScrollArea* scView() const { return m_scView; }
    QWidget* docView() const { return m_docView; }

private:
    void createView();

    QScrollArea* m_scView = nullptr;
    LTSubBase* m_docView = nullptr;
};
