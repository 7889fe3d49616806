#pragma once

class TiXmlDocument;

// XML documents that scripts open and save by name. Scripts read only from the resource folders (a relative
// name found through the file lookup) and write only below the writable folder; an absolute name or one with
// a ".." part is refused.
class CGScriptXmlDocument {
 public:
  // The parsed document of a resource file, which the caller destroys; null (after "Load xml %s failed ")
  // when the name is refused, or the file cannot be read or does not parse.
  static TiXmlDocument* Create(const char* name);
  // Deletes the document; null is ignored.
  static void Destroy(TiXmlDocument* document);
  // Writes the document to the writable folder + `name`, replacing the old file whole; false for a refused
  // name or a failed write.
  static bool Save(const TiXmlDocument& document, const char* name);
};
