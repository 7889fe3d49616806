#pragma once

class TiXmlDocument;

// XML documents that scripts open and close by path.
class CGScriptXmlDocument {
 public:
  // The parsed document of a data file, which the caller destroys; null (after "Load xml %s failed ") when
  // the file cannot be read or does not parse.
  static TiXmlDocument* Create(const char* path);
  // Deletes the document; null is ignored.
  static void Destroy(TiXmlDocument* document);
};
