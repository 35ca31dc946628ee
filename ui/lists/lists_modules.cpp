#include "ui/lists/lists_modules.h"

#include "ui/browser/brow_anzeige.h"
#include "ui/lists/dbliste.h"

TModulListe UiListsModule() {
    TModul m;
    m.Name = "ui.lists";
    m.Braucht = {"ui.layout"};
    m.Start = [] { BrowAnzeigeDienste().DBListe = [](TqkBrow* b) { return std::make_unique<TqkBrowDBListe>(b); }; };
    m.Ende = [] { BrowAnzeigeDienste().DBListe = nullptr; };
    return {std::move(m)};
}
