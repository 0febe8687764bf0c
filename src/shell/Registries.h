#pragma once
// The four global registries: global objects, sound states, script states and pictures.
class Registries {
public:
    virtual ~Registries() = default;
};
