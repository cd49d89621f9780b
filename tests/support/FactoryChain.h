#pragma once
#include "files/ROM_Obj_Module.h"
#include "librarian/SetupArrangeClass.h"
#include "model/Loader_declar.h"
#include "model/VyxClass.h"

// The factory set loaded, the lowest FX chain ID it holds; 0 when it holds none.
inline int FirstFactoryChain()
{
    ROM_Obj_Module::Initialize_ROM_Obj();
    VyxClass *factory = SetupArrangeClass::FactorySet();
    for (int id = 1; factory && id < Loader_declar::OBJrange_Fxc; ++id) {
        if (factory->FXXChain(id).OK())
            return id;
    }
    return 0;
}

// The factory set's image of that chain.
inline QByteArray FactoryChainImage(int id)
{
    VyxClass *factory = SetupArrangeClass::FactorySet();
    return factory ? factory->FXXChain(id).DATA : QByteArray();
}
