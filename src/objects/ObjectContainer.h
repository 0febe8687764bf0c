#pragma once
// What an object needs from the thing that holds it: a game object, or, for the root object of a
// screen and for global objects, the game logic layer. Messages an object cannot handle travel
// up to it.
#include <memory>
#include <string>

class GameObject;

class ObjectContainer {
public:
    ObjectContainer() : m_alive(std::make_shared<char>(0)) {}
    virtual ~ObjectContainer() = default;
    ObjectContainer(const ObjectContainer&) = delete;
    ObjectContainer& operator=(const ObjectContainer&) = delete;

    // child: the object that passed the message up (none when the container sends it itself).
    // isValid is written only in verification mode.
    virtual void HandleMessage(const std::string& message, GameObject* child, bool verifyMode, bool& isValid) = 0;
    // True only for the game logic layer (the top of every tree).
    virtual bool IsLogicLayer() const { return false; }
    // The name statements use for "<parentobjectname>".
    virtual std::string ContainerName() const = 0;

    // Expires when the container is destroyed, so that the non-owning links children keep to
    // their container never dangle (global objects outlive the screens they were shown on).
    std::weak_ptr<const void> AliveToken() const { return m_alive; }

private:
    std::shared_ptr<const void> m_alive;
};

// A child's non-owning link to its container: reads as none once the container is gone.
class ContainerLink {
public:
    void Set(ObjectContainer* container) {
        m_container = container;
        m_alive = container ? container->AliveToken() : std::weak_ptr<const void>();
    }
    ObjectContainer* Get() const { return m_alive.expired() ? nullptr : m_container; }

private:
    ObjectContainer* m_container = nullptr;
    std::weak_ptr<const void> m_alive;
};
