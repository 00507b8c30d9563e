#pragma once
#include <QRectF>
#include <QVariantList>

#include <functional>

class KLineMenu;
class QWidget;

// Opens a drop-down list over the main window's content and hands the chosen row to a callback.
// The rectangle is in the content view's coordinates; a height of 0 lets the list take its
// height from its rows. Each call makes a new list, which goes away when it closes.
class KLineMenuManager final {
public:
    using Block = std::function<void(int, const QVariant&)>;

    // typ 0: text rows; 1: {"text", "imgName"} rows. A selIdx below 0 leaves the first row marked.
    static KLineMenu* showMenu(const QRectF& rect, const QVariantList& datas, uint typ, int selIdx, int maxCount, Block block);
    static KLineMenu* showMenu(const QRectF& rect, const QVariantList& datas, uint typ, int selIdx, Block block);
    static KLineMenu* showMenu(const QRectF& rect, const QVariantList& datas, uint typ, Block block);
    static KLineMenu* showMenu(const QRectF& rect, const QVariantList& datas, int selIdx, Block block);
    static KLineMenu* showMenu(const QRectF& rect, const QVariantList& datas, Block block);
    static KLineMenu* showIconMenu(const QRectF& rect, const QVariantList& datas, Block block);

    // Where the lists open: the main window's content, or the front window when there is none.
    static QWidget* host();

private:
    KLineMenuManager() = delete;
};
