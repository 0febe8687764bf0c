#pragma once
// The object factory: turns an object header file (nine lines: type, name, depth, an unused
// number, width, height, data file, children file, preferences line) into a live object of the
// class its type names, loaded and ready to be turned on.
#include <string>

#include "objects/GameObject.h"

struct Runtime;

// The instance of the class an object type names (without regard to case); none for
// "playareasquare" and for any type the table does not list.
GameObjectPtr MakeObjectOfType(Runtime& runtime, const std::string& objectType);

// headerFullName: app folder + content path. parent: the object that will hold the new one, or
// the logic layer for screens and global objects. None when the file is missing or names no class.
GameObjectPtr CreateGameObject(Runtime& runtime, const std::string& headerFullName, ObjectContainer* parent,
                               SurfaceHandle surface = 0);
