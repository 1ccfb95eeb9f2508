#pragma once
// The real menu (or level) with the scripted ad and purchase services installed before it
// loads, so a test chooses fill, failure and purchase outcomes, and the store's parts by name.
#include <string>

#include "foundation/data_manager.hpp"
#include "foundation/dialog_panel.hpp"
#include "frontend/g_ad_mob_manager.hpp"
#include "frontend/iap_manager.hpp"
#include "frontend/store.hpp"
#include "main_menu_fixture.hpp"
#include "platform/services/scripted_ad_service.hpp"
#include "platform/services/scripted_connectivity_probe.hpp"
#include "platform/services/scripted_purchase_service.hpp"
#include "platform/services/services.hpp"
#include "platform/ui/text.hpp"

namespace menutest {

class WithServices : public MainMenu {
 protected:
  platform::ScriptedAdService* ads = nullptr;
  platform::ScriptedPurchaseService* purchases = nullptr;
  platform::ScriptedConnectivityProbe* probe = nullptr;
  // Where the store of the scene loaded is: the menu's, or the level screen's.
  std::string storePath = "Canvas/DialogCanvas/StorePanel/";

  void SetUp() override {
    MainMenu::SetUp();
    platform::Services& services = platform::Services::of(engine);
    ads = &services.use_ads<platform::ScriptedAdService>();
    purchases = &services.use_purchases<platform::ScriptedPurchaseService>();
    probe = &services.use_probe<platform::ScriptedConnectivityProbe>();
  }

  void openMenuAs(const std::string& name) {
    makeProfile(name, "aaaaa");
    openMenu();
    frames(3);  // the services answer their set-up
  }
  void openLevel(const std::string& scene = "RiskLV2") {
    makeProfile("Ann", "aaaaa");
    ASSERT_TRUE(engine.load_scene_now(scene));
    storePath = "Canvas/GUI/SubCanvas/StorePanel/";
    frames(4);
  }

  Store& store() { return *engine.find(storePath.substr(0, storePath.size() - 1))->get_component<Store>(); }
  std::string item(const std::string& row) { return storePath + Store::kItemsPath + row; }
  DialogPanel& storeDialog() { return *engine.find(storePath + "SubCanvas/DialogPanel")->get_component<DialogPanel>(); }
  bool dialogShown() { return shown(storePath + "SubCanvas/DialogPanel"); }
  std::string dialogTitle() { return text(storePath + "SubCanvas/DialogPanel/bg/TxtTitle"); }
  std::string dialogDetail() { return text(storePath + "SubCanvas/DialogPanel/bg/TxtDetail"); }
  bool waiting() { return shown(storePath + "SubCanvas/LoadPanel"); }
  void openStoreFromMenu() {
    click("Canvas/StoreAndGuideBtns/BtnStore");
    popIn();
  }
  // Overlays pop in on real time; a finger presses once they stand still.
  void popIn() { frames(35); }
  // Row 1..5, or 0 for the removal of ads.
  void buy(int row) {
    click(item(row == 0 ? "RemoveAds" : "Item" + std::to_string(row)) + "/BtnPrice");
    frames(3);  // the scripted answer comes a frame later
    popIn();    // and its dialog
  }
};

}  // namespace menutest
