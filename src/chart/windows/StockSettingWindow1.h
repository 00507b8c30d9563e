#pragma once
#include "ui/BaseWindow.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <optional>

class LTPushButton;
class LTResponse;
class LTSubBase;
class QColorDialog;
class StepTextFiled;
class TolTipButton;
class WQColorView;
class WQLabel;
class WQStockIntroduceView;

// The settings of one chart indicator at a time: its parameters, which lines it draws and in which
// colours, and a page that explains it. Every edit is written to the store at once and the chart is
// told to redraw (sureBlock); closing in any way but confirm puts back the values loaded with the
// type. Confirm keeps the values and sends them to the user's server copy, which is fetched again
// each time the window is set to a type, and for most types once at start-up.
class StockSettingWindow1 final : public BaseWindow {
    Q_OBJECT
public:
    explicit StockSettingWindow1(const QRectF& frame);
    ~StockSettingWindow1() override;

    enum Page { ParameterPage = 0, StylePage = 1, IntroducePage = 2 };

    bool isConfirmHide = false;
    int type() const { return m_type; }
    void setType(int type);
    void reloadView();
    bool shown() const { return showing; }

    void showAction() override;
    void hideAction() override;
    void changeLanguage() override;
    void changeThemeColor() override;

    // ---- what the window edits, read from the table of the current type
    void configData();
    QString typeTitle;
    QStringList titles, keys, values;
    QStringList enablekeys, colorIndicators;
    QList<bool> enables;
    QList<QColor> colors;
    // The values loaded with the type: "titles", "keys", "values", "enables", "enableKeys", "colors".
    QVariantMap oldData;

    // Per-user stored keys of the type's parameters / lines, in table order.
    QStringList keysWithType(int type) const;
    static QStringList enableKeysWithType(int type);
    // The type whose current-language title is that text; 100 when none is.
    int typeWithTypeName(const QString& name) const;
    // Whether any line of the type is on: a stored value above 0, or nothing stored.
    static bool allEnableFlagWithType(int type);
    static void allEnableWithType(int type, bool isEnable);

    // ---- the pages
    void changePage(int page);
    int currentPage() const { return m_page; }
    StepTextFiled* fieldForKey(const QString& key) const;
    LTPushButton* checkBox(int index) const;
    WQColorView* swatch(int index) const;
    WQLabel* lineLabel(int index) const;
    WQLabel* emptyLab() const { return m_emptyLab; }
    WQStockIntroduceView* introduceView() const { return m_introduceView; }
    void textChangeAction(StepTextFiled* field);
    void textDidEndEditing(StepTextFiled* field);
    void checkBtnAction(int index, bool on);
    void chooseColor(int tag);
    void changeColor(const QColor& color);
    QColorDialog* colorPanel() const;

    // ---- the bottom buttons
    void resetAction();
    void cancelAction();
    void confirmAction();
    LTPushButton* resetBtn() const { return m_resetBtn; }
    LTPushButton* cancleBtn() const { return m_cancleBtn; }
    LTPushButton* confirmBtn() const { return m_confirmBtn; }

    // ---- the server copy
    void loadAllSetting();
    QStringList loadTypes() const;
    void reqUserSettingInfo(const QString& title);
    void reqUserSaveSetting(const QVariantList& params, const QVariantList& styles);
    // "stockSetting_<title>_<user id>": "1" once the server holds the type's record, "0" while a
    // confirmed record was not taken by the server.
    static QString userTypeKey(const QString& title);

    // Which rows a fetched record set.
    struct Applied {
        QList<int> params;
        QList<int> enables;
        QList<int> colors;
    };
    // Applies a record fetched for `type` under `title`: nothing unless its "name" is that title.
    static Applied resetReqSettingData(const QVariantMap& record, int type, const QString& title);
    // A "color" text of a record: "#" removed, AARRGGBB or RRGGBB hexadecimal; none otherwise.
    static std::optional<QColor> colorFromText(const QString& text);
    // Six lower-case hexadecimal digits of the colour's red, green and blue.
    static QString colorHex(const QColor& color);
    // The platform's reading of a text as a flag: "yes", "true" and non-zero numbers are on.
    static bool boolFromText(const QString& text);
    // The record of the type as the store holds it now, under that title.
    static QVariantMap localRecord(int type, const QString& title);

private:
    void initData();
    void createView();
    void parameterConfig();
    void styleConfig();
    void saveOldData();
    void resetToOld();
    void saveAction();
    void trackWindowEvent(int number) const;
    void fetch(int type, const QString& title, bool isAllUpadate);
    void fetched(const LTResponse& response, int type, const QString& title, bool isAllUpadate);
    static void send(const QString& title, const QString& optData);
    void logoutAction();
    void layoutButtons();
    static void setButtonTitle(LTPushButton* button, const QString& title);

    int m_type = 0;
    int m_page = ParameterPage;
    QList<QPair<int, QString>> m_loadTypes;   // (type, title) still to fetch at start-up

    LTSubBase* m_segmentView = nullptr;
    QWidget* m_vline1 = nullptr;
    QWidget* m_vline2 = nullptr;
    TolTipButton* m_tabs[3] = {nullptr, nullptr, nullptr};
    LTSubBase* m_parameterView = nullptr;
    WQLabel* m_emptyLab = nullptr;
    LTSubBase* m_styleView = nullptr;
    WQStockIntroduceView* m_introduceView = nullptr;
    LTSubBase* m_btnView = nullptr;
    LTPushButton* m_resetBtn = nullptr;
    LTPushButton* m_cancleBtn = nullptr;
    LTPushButton* m_confirmBtn = nullptr;
    QList<StepTextFiled*> m_fields;
    QList<LTPushButton*> m_checks;
    QList<WQLabel*> m_lineLabels;
    QList<WQColorView*> m_swatches;
    QPointer<WQColorView> m_curCorBtn;
    QPointer<QColorDialog> m_colorPanel;
};
