/*
 * Turns the failure enums into text by spelling out their enumerators. The views point to string
 * literals, so they stay valid for the whole run.
 */
#include "platform/services/purchase_types.hpp"

namespace platform {

std::string_view to_string(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown: return "Unknown";
  }
  // Reached only by a value outside the enum. With no default case, compilers can warn when a new
  // enumerator is not handled.
  return "Unknown";
}

std::string_view to_string(InitializationFailure failure) {
  switch (failure) {
    case InitializationFailure::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailure::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailure::AppNotKnown: return "AppNotKnown";
  }
  // This enum has no Unknown, so a value outside it reads as PurchasingUnavailable.
  return "PurchasingUnavailable";
}

}  // namespace platform
