/*
 * Feeds the algorithm's data to a temporary control and returns the picture it holds.
 */
#include "ObjAlgPicture.h"

#include "algorithm/AlgSmControl.h"
#include "model/ObjAlgClass.h"

namespace ObjAlgPicture {

QImage MakeImg(const ObjAlgClass &alg)
{
    AlgSmControl control;
    control.SetMe(alg.DATA);
    return control.GG;
}

}  // namespace ObjAlgPicture
