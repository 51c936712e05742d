/*
 * Sets up a recording form whose one field, named by its role, belongs to a coupled phenomenon,
 * and passes the texts for its messages through.
 */
#include "components/phenomenon/recording/RecordingForms.h"

namespace trv {

FieldRecorder::FieldRecorder(std::string_view name, const std::string& role, Coupling::EchoLabels echo,
                             std::string_view unknownName)
    : PositionalForm(
          {.name = name,
           .kind = PhenKind::recording,
           .coupled =
               Coupling{.positions = Positions{.fields = {vfField(role)}}, .echo = echo, .unknownName = unknownName}}) {
}

}  // namespace trv
