#pragma once
#include "master/MasterEQCOMP.h"
#include "master/MasterMid.h"
#include "master/MasterTab.h"
#include "master/Master_AFX.h"
