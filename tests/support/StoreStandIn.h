#pragma once
#include <memory>
#include <utility>

#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

// Puts an empty object store of the test's own in the editor's place for the life of the object,
// and the editor's own store (or none) back after.
class StoreStandIn
{
public:
    StoreStandIn()
        : saved_(std::move(Vyx_Program_Setup_Module::StoreOwner))
    {
        Fresh();
    }
    ~StoreStandIn() { Vyx_Program_Setup_Module::StoreOwner = std::move(saved_); }
    StoreStandIn(const StoreStandIn &) = delete;
    StoreStandIn &operator=(const StoreStandIn &) = delete;

    // A new empty store in the editor's place.
    VyxClass &Fresh()
    {
        Vyx_Program_Setup_Module::StoreOwner = std::make_unique<VyxClass>();
        return *Vyx_Program_Setup_Module::StoreOwner;
    }
    // The store standing in.
    VyxClass &Store() { return *Vyx_Program_Setup_Module::StoreOwner; }
    // No store at all, as before the model is built.
    void None() { Vyx_Program_Setup_Module::StoreOwner.reset(); }

private:
    std::unique_ptr<VyxClass> saved_;
};
