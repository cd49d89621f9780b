#pragma once
#include <QImage>

class ObjAlgClass;

// The picture of an algorithm image, for lists and menus.
namespace ObjAlgPicture {

// A new 110 x 22 picture of the algorithm drawn by a new small diagram control; the plain dark
// background for an empty image.
QImage MakeImg(const ObjAlgClass &alg);

}  // namespace ObjAlgPicture
