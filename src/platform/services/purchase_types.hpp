#pragma once
// The value types of the in-app purchase service: product definitions, products as the store
// knows them, and the reasons an initialisation or a purchase fails.
#include <string>
#include <string_view>

namespace platform {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

struct Product {
  std::string id;
  ProductType type = ProductType::Consumable;
  bool available_to_purchase = false;
  std::string localized_price_string;  // empty when the store gave none
  std::string transaction_id;          // set on a delivered purchase
  std::string receipt;
};

enum class InitializationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

// What the listener tells the service about a delivered purchase: done with it, or keep it until
// it is confirmed.
enum class PurchaseProcessingResult { Complete, Pending };

std::string_view to_string(PurchaseFailureReason reason);
std::string_view to_string(InitializationFailure failure);

}  // namespace platform
