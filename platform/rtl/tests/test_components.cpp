/*
 * Checks how components own, name and notify each other. Probe writes its destruction to a log
 * shared by the test and keeps the notifications it receives, so a test builds a small ownership
 * tree, frees or moves part of it and then compares the log, the owner's list or the last
 * notification with what should have happened. Components created with new and an owner are left
 * for that owner to free.
 */
#include "platform/rtl/classes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records its destruction and the notifications it hears.
class Probe : public TComponent {
public:
    Probe(TComponent* owner, std::vector<String>* log, String tag) : TComponent(owner), log_(log), tag_(std::move(tag)) {}
    // Runs before the base destructor, so an owner logs itself ahead of the components that
    // ~TComponent frees for it.
    ~Probe() override { log_->push_back(u"free " + tag_); }
    std::vector<std::pair<TComponent*, TOperation>> heard;

protected:
    void Notification(TComponent* c, TOperation op) override {
        heard.emplace_back(c, op);
        // Passed on so that the base class can do its own bookkeeping for the insertion or
        // removal.
        TComponent::Notification(c, op);
    }

private:
    std::vector<String>* log_;
    String tag_;
};

}  // namespace

TEST(Component, OwnerFreesItsComponentsLastFirst) {
    std::vector<String> log;
    auto* owner = new Probe(nullptr, &log, u"owner");
    auto* a = new Probe(owner, &log, u"a");
    new Probe(owner, &log, u"b");
    new Probe(a, &log, u"a1");
    ASSERT_EQ(owner->ComponentCount(), 2);
    EXPECT_EQ(owner->Components(0), a);
    EXPECT_EQ(a->Owner(), owner);
    EXPECT_EQ(a->ComponentIndex(), 0);
    delete owner;
    // The owner logs first, then its components go from the last, b, to the first, a; a1 follows a
    // because a's own base destructor frees it.
    EXPECT_EQ(log, (std::vector<String>{u"free owner", u"free b", u"free a", u"free a1"}));
}

TEST(Component, DeletingAComponentFirstLeavesItsOwner) {
    // Declared before the owner, as ~Probe still writes to the log when the scope ends.
    std::vector<String> log;
    Probe owner(nullptr, &log, u"owner");
    auto* a = new Probe(&owner, &log, u"a");
    auto* b = new Probe(&owner, &log, u"b");
    a->Free();
    ASSERT_EQ(owner.ComponentCount(), 1);
    EXPECT_EQ(owner.Components(0), b);
    // the owner heard of the insertions and of the removal
    ASSERT_GE(owner.heard.size(), 3u);
    // Only the address of a is compared here; the object is already gone.
    EXPECT_EQ(owner.heard.back(), std::make_pair(static_cast<TComponent*>(a), opRemove));
    TComponent* p = b;
    FreeAndNil(p);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(owner.ComponentCount(), 0);
    EXPECT_THROW(owner.Components(0), EListError);
}

TEST(Component, NamesAreIdentifiersAndUniquePerOwner) {
    TComponent owner;
    auto* a = new TComponent(&owner);
    auto* b = new TComponent(&owner);
    a->SetName(u"btnOK");
    EXPECT_EQ(owner.FindComponent(u"BTNok"), a);
    EXPECT_EQ(owner.FindComponent(u"nope"), nullptr);
    // The lookup ignores case, so BtnOk collides with btnOK of the same owner.
    EXPECT_THROW(b->SetName(u"BtnOk"), EComponentError);
    // Refused are a leading digit, a blank, a hyphen and a dot. The ä is not the reason in the
    // last one, since Größe_2 is accepted below.
    for (const char16_t* bad : {u"1abc", u"a b", u"a-b", u"ä.x"}) EXPECT_THROW(b->SetName(bad), EComponentError);
    b->SetName(u"Größe_2");
    // An empty name is allowed and takes the old one away.
    b->SetName(u"");
    b->SetName(u"btnCancel");
    EXPECT_EQ(b->Name(), u"btnCancel");
    a->SetTag(42);
    EXPECT_EQ(a->Tag(), 42);
    // moving a component to an owner that has its name fails and leaves it where it was
    TComponent other;
    auto* c = new TComponent(&other);
    c->SetName(u"btnOK");
    EXPECT_THROW(owner.InsertComponent(c), EComponentError);
    EXPECT_EQ(c->Owner(), &other);
    c->SetName(u"btnMove");
    owner.InsertComponent(c);
    EXPECT_EQ(c->Owner(), &owner);
    EXPECT_EQ(other.ComponentCount(), 0);
    // components without an owner may share names
    TComponent x, y;
    x.SetName(u"same");
    EXPECT_NO_THROW(y.SetName(u"same"));
}

TEST(Component, FreeNotificationTellsTheOtherSide) {
    std::vector<String> log;
    auto* watcher = new Probe(nullptr, &log, u"w");
    auto* watched = new Probe(nullptr, &log, u"t");
    watched->FreeNotification(watcher);
    delete watched;
    ASSERT_FALSE(watcher->heard.empty());
    EXPECT_EQ(watcher->heard.back(), std::make_pair(static_cast<TComponent*>(watched), opRemove));
    // and the other way round: the dead link is gone, deleting the watcher hurts nobody
    auto* third = new Probe(nullptr, &log, u"3");
    watcher->FreeNotification(third);
    // The watcher's destructor must tell third and no longer reach for the component freed above.
    delete watcher;
    EXPECT_EQ(third->heard.back().second, opRemove);
    third->RemoveFreeNotification(nullptr);
    delete third;
    EXPECT_EQ(log.size(), 3u);
}

TEST(Component, OwnerCanFreeItsComponentsEarlyAndClassNameIsPlain) {
    std::vector<String> log;
    Probe owner(nullptr, &log, u"o");
    new Probe(&owner, &log, u"c1");
    new Probe(&owner, &log, u"c2");
    owner.DestroyComponents();
    EXPECT_EQ(owner.ComponentCount(), 0);
    // Two lines, not three: the owner itself is still alive here.
    EXPECT_EQ(log.size(), 2u);
    TStringList l;
    EXPECT_EQ(l.ClassName(), u"TStringList");
    EXPECT_THROW(owner.Assign(&l), EConvertError);
}
