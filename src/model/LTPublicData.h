#pragma once
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class ProductCodeMO;
class ProductInfoMO;
class QuotationMO;
class ZeroSpreadMo;
class NetInfoManager;
class QWidget;

// The application-wide data hub: market data, the user's trading data and shared interface state.
// Everything here is read and written on the main thread.
class LTPublicData final : public QObject {
public:
    static LTPublicData& sharedData();

    // Products, quotes and symbol records
    QList<std::shared_ptr<QuotationMO>> products;
    // Code to the very record the product lists show, so patching one updates every list.
    QHash<QString, std::shared_ptr<QuotationMO>> quoCache;
    QList<std::shared_ptr<ProductCodeMO>> codeSysbols;
    QHash<QString, std::shared_ptr<ProductCodeMO>> codeSysbolCache;
    // Code to the product's trading parameters.
    QHash<QString, std::shared_ptr<ProductInfoMO>> pmoCache;
    // Code to "may only be closed".
    QHash<QString, bool> closeOnlyDict;
    // Comma-terminated quote keys of all listed stock products.
    QString stockOnlykeys;

    // Account and settings
    bool isNewTradeMode = false;
    // Charts and price cells show the buy price (true) or the sell price (false).
    bool buyLineTyp = false;
    std::shared_ptr<ZeroSpreadMo> zeroSpread;

    void setProducts(const QList<std::shared_ptr<QuotationMO>>& list);
    // The first product of `products` with the code; null when none has it.
    std::shared_ptr<QuotationMO> productFromCode(const QString& code) const;
    // The symbol record of a code; null for an empty code or one without a record.
    std::shared_ptr<ProductCodeMO> codeMoWitCode(const QString& code) const;
    // Whether the market of the product is closed now; false without a symbol record.
    bool isClosedWitCode(const QString& code) const;

    void setCloseOnly(bool closeOnly, const QString& code);
    bool closeOnly_code(const QString& code) const;

    void setZeroSpread(std::shared_ptr<ZeroSpreadMo> mo);

    // ---- Network state and the front window (the least the request layer needs)
    // The reachability monitor, created with the hub and kept for the whole run.
    NetInfoManager* netInfo = nullptr;
    // The main window, stored by the main window controller.
    QPointer<QWidget> keyWindow;
    // The view tips and masks attach to: the main window's; null while no window is registered.
    QWidget* frontWinView() const;

private:
    LTPublicData();
    ~LTPublicData() override;
};
