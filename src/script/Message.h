#pragma once
// A message: fields joined by underscores, empty fields dropped. Field 0 is the verb, field 1 its
// argument, the fields after it (joined with single underscores) the inner message.
#include <string>
#include <vector>

struct Message {
    std::vector<std::string> fields;
    std::string verb;
    std::string argument;
    std::string rest;

    // Field i, or empty when the message is shorter.
    const std::string& Field(size_t i) const {
        static const std::string kNone;
        return i < fields.size() ? fields[i] : kNone;
    }
};

Message ParseMessage(const std::string& text);
