// What the data grids of the widget library ask of the record list that owns them (TqkBrow of
// the list browser, which implements this interface): its scaling form and its editor field.
#pragma once

class TqkForm;
class TWinControl;

class IqkBrowGridBesitzer {
public:
    virtual ~IqkBrowGridBesitzer() = default;
    // The form whose scaling the list's grids follow.
    virtual TqkForm* BrowSkalForm() = 0;
    // The field the list lays over a grid's cell editor; none when it has none.
    virtual TWinControl* EditorModusEdit() = 0;
};
